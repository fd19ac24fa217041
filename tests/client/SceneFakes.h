#pragma once

#include "ClientFakes.h"
#include "ScriptFakes.h"

#include "ClientSettings.h"
#include "EditSession.h"
#include "EventGuard.h"
#include "ObjectStrips.h"
#include "PlaceScene.h"
#include "SceneJobs.h"
#include "SceneView.h"
#include "Sons.h"
#include "StripView.h"
#include "TextHolder.h"

#include <QSet>
#include <QStringList>

// The window as the scene's rules see it, recorded: "jpeg cache/hall.jpg 0,0", "bmp ...",
// "place 2 cache/x.bmp"...
struct FakeSceneWindow final : SceneView, StripView {
    QStringList calls;
    QSet<QString> unreadable;  // paths that do not decode
    int objPosWidth = -1;

    bool drawJpeg(const QString& path, qint32 x, qint32 y) override
    {
        calls << QStringLiteral("jpeg %1 %2,%3").arg(path).arg(x).arg(y);
        return !unreadable.contains(path);
    }
    bool DrawTransparent(const QString& path, qint16 x, qint16 y) override
    {
        calls << QStringLiteral("bmp %1 %2,%3").arg(path).arg(x).arg(y);
        return !unreadable.contains(path);
    }
    void showOnlineList() override { calls << "online list"; }
    bool showPlayerObject(int slot, const QString& path) override
    {
        calls << QStringLiteral("player %1 %2").arg(slot).arg(path);
        return !unreadable.contains(path);
    }
    bool showPlaceObject(int slot, const QString& path) override
    {
        calls << QStringLiteral("place %1 %2").arg(slot).arg(path);
        return !unreadable.contains(path);
    }
    void clearPlayerPictures() override { calls << "clear player"; }
    void clearPlacePictures() override { calls << "clear place"; }
    void setObjPosWidth(int width) override { objPosWidth = width; }
    void showObjectDescription(const QString& description) override { calls << "description " + description; }
};

// The scene and the strips over recorded fakes, with the code editor's session, wired as the
// client core wires them. What the editor shows is recorded: its caption and its text.
struct SceneSession {
    FakeLink link;
    FakeStatus status;
    FakeFiles files;
    FakeSoundBank bank;
    Sons sons{bank};
    ClientSettings settings;
    OwnPlayerState player;
    EditSession editing{settings, player, link, status};
    TextHolder Regras;
    QStringList errors;  // what the event guard would show in a box
    EventGuard guard{status};
    bool downloading = false;
    SceneJobs jobs{guard, [this] { return downloading; }};
    ObjectStrips strips{{link, status, sons, files, player, editing, Regras}};
    PlaceScene scene{{link, status, files, player, strips, editing, Regras, jobs}};
    FakeSceneWindow window;
    QStringList editorCaptions;
    QString editorText;

    SceneSession()
    {
        guard.setErrorBox([this](const QString& text) { errors << text; });
        settings.Nick = QStringLiteral("ana");
        scene.attach(&window);
        strips.attach(&window);
        editing.setScene(&scene);
        QObject::connect(&editing, &EditSession::editorOpened, [this](const QString& text, const QString& caption) {
            editorText = text;
            editorCaptions << caption;
        });
    }

    // A position's text as the server sends it, lines closed by CR LF.
    static QString text(const QStringList& lines)
    {
        QString joined;
        for (const QString& line : lines)
            joined += line + QStringLiteral("\r\n");
        return joined;
    }
};
