#pragma once

#include "SceneFont.h"
#include "ScenePort.h"
#include "ScriptChat.h"
#include "StripView.h"

#include <QSet>
#include <QString>
#include <QStringList>

// The window as the core's rules see it (the scene port, the object strips' pictures and the
// script's chat lines), recorded in one list in the order asked: "jpeg cache/hall.jpg 0,0",
// "bmp ...", "text 5,5 Perigo [Arial 12 bi 0000ff]", "chat oi", "place 2 cache/x.bmp"...
struct FakeSceneWindow final : ScenePort, StripView, ScriptChat {
    QStringList calls;
    QSet<QString> undecodable;  // paths that do not decode
    int paused = 0;             // milliseconds, all pauses together
    int objPosWidth = -1;
    bool recording = true;  // false: calls stays empty, as the fuzz targets look at none

    bool drawJpeg(const QString& path, qint32 x, qint32 y) override
    {
        add(QStringLiteral("jpeg %1 %2,%3").arg(path).arg(x).arg(y));
        return !undecodable.contains(path);
    }
    bool DrawTransparent(const QString& path, qint16 x, qint16 y) override
    {
        add(QStringLiteral("bmp %1 %2,%3").arg(path).arg(x).arg(y));
        return !undecodable.contains(path);
    }
    void drawText(qint32 x, qint32 y, const QString& text, const SceneFont& font) override
    {
        // Place, text, then font name, points, style, colour.
        const QString style = QString(font.bold ? "b" : "") + (font.italic ? "i" : "");
        add(QStringLiteral("text %1,%2 %3 [%4 %5 %6 %7]")
                .arg(x)
                .arg(y)
                .arg(text, font.name)
                .arg(font.points)
                .arg(style)
                .arg(font.colour, 6, 16, QChar(u'0')));
    }
    void SceneLayout() override { add("SceneLayout"); }
    void ChatLayout() override { add("ChatLayout"); }
    void showOnlineList() override { add("online list"); }
    void pause(int milliseconds) override
    {
        add("pause " + QString::number(milliseconds));
        paused += milliseconds;
    }

    void AddChatLine(const QString& text) override { add("chat " + text); }

    bool showPlayerObject(int slot, const QString& path) override
    {
        add(QStringLiteral("player %1 %2").arg(slot).arg(path));
        return !undecodable.contains(path);
    }
    bool showPlaceObject(int slot, const QString& path) override
    {
        add(QStringLiteral("place %1 %2").arg(slot).arg(path));
        return !undecodable.contains(path);
    }
    void clearPlayerPictures() override { add("clear player"); }
    void clearPlacePictures() override { add("clear place"); }
    void setObjPosWidth(int width) override { objPosWidth = width; }
    void showObjectDescription(const QString& description) override { add("description " + description); }

private:
    void add(const QString& call)
    {
        if (recording)
            calls << call;
    }
};
