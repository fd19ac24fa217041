#pragma once

// The demo game's web folder as the run script lays it out: the pictures and sounds the build drew,
// served under the game's folder by a local web host, and what the scene shows from them.
#include "CoreOnLoopback.h"
#include "DemoServer.h"
#include "SceneCanvas.h"
#include "ScenePictures.h"
#include "TestHttpServer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPoint>

#include <utility>

#ifndef TALEWYN_DEMO_RUN_DIR
#error "the build's run folder: TALEWYN_DEMO_RUN_DIR"
#endif

class DemoWeb {
public:
    static inline const QString Art = QStringLiteral(TALEWYN_DEMO_RUN_DIR "/");

    DemoWeb()
    {
        for (const QString& name : QDir(Art).entryList({"*.jpg", "*.bmp", "*.wav"}, QDir::Files)) {
            QFile file(Art + name);
            if (file.open(QIODevice::ReadOnly))
                host.route("/farol/" + name.toUtf8(), {200, file.readAll()});
        }
    }

    // A player's settings for the demo with its pictures from here. Object pictures lie in the
    // game's cache folder, as the game's files were installed with the client.
    bool serve(CoreOnLoopback& player, const QString& nick, const QString& password) const
    {
        player.settle(nick, password);
        player.core.settings().Url = host.base();
        const QString cache = player.programDir + QStringLiteral("farol/");
        if (!QDir().mkpath(cache))
            return false;
        for (const QString& name : DemoServer::demoLines(QStringLiteral("objetos.txt")))
            if (!QFile::copy(Art + name + ".bmp", cache + name + ".bmp"))
                return false;
        return true;
    }

    // What Tela must show: the background, then each picture at its point, a JPEG opaque and a
    // bitmap see-through.
    static QImage scene(const QString& background, const QList<std::pair<QString, QPoint>>& pictures = {})
    {
        QImage canvas(SceneCanvas::Size, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        ScenePictures::drawOpaque(canvas, 0, 0, ScenePictures::loadJpeg(Art + background));
        for (const auto& [name, at] : pictures) {
            if (name.endsWith(QStringLiteral(".jpg")))
                ScenePictures::drawOpaque(canvas, at.x(), at.y(), ScenePictures::loadJpeg(Art + name));
            else
                ScenePictures::DrawTransparent(canvas, qint16(at.x()), qint16(at.y()), ScenePictures::loadBitmap(Art + name));
        }
        return canvas;
    }
    // The hall's chart, a link picture on the wall.
    static inline const std::pair<QString, QPoint> Chart{QStringLiteral("quadro.jpg"), QPoint(8, 84)};

    TestHttpServer host;
};
