#pragma once

#include "GameFiles.h"
#include "GameRegisters.h"
#include "OwnPlayerState.h"
#include "PlaceMover.h"
#include "SceneFont.h"
#include "ScriptEffects.h"
#include "ScriptWorld.h"
#include "ServerLink.h"
#include "StatusSink.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <random>

// The world of the script language, recorded: what went to the server, the status line, the
// game-file cache, the mover and the window. Shared by the client tests and the script benchmark.

struct FakeLink : ServerLink {
    QStringList sent;
    bool recording = true;  // the benchmark sends millions
    bool accepts = true;    // false: the transport refuses every message
    bool SendToServer(const QString& message) override
    {
        if (recording && accepts)
            sent << message;
        return accepts;
    }
};

struct FakeStatus : StatusSink {
    QStringList shown;  // sound + ":" + text
    void ShowStatus(int sound, const QString& text) override
    {
        shown << QString::number(sound) + u':' + text;
    }
    void showText(const QString& text) override { shown << QStringLiteral("-:") + text; }
};

struct FakeFiles : GameFiles {
    QSet<QString> missing;  // names that cannot be had
    QStringList asked;
    bool recording = true;  // the fuzz targets ask for thousands and look at none
    std::function<void(const QString& name)> whileDownloading;  // runs inside the wait, as events do
    QString gameFileCache() const override { return QStringLiteral("cache/"); }
    bool EnsureGameFile(const QString& dir, const QString& name) override
    {
        if (recording)
            asked << dir + name;
        if (whileDownloading)
            whileDownloading(name);
        return !missing.contains(name);
    }
};

struct FakeMover : PlaceMover {
    QStringList moves;
    void RequestMove(const QString& place) override { moves << place; }
};

struct FakeEffects : ScriptEffects {
    QStringList calls;
    QSet<QString> undecodable;  // paths that do not decode
    int paused = 0;             // milliseconds, all pauses together
    bool recording = true;      // false: calls stays empty, as the fuzz targets look at none

    void AddChatLine(const QString& text) override { record([&] { return "chat " + text; }); }
    void drawText(qint32 x, qint32 y, const QString& text, const SceneFont& font) override
    {
        if (!recording)
            return;
        // "text 5,5 Perigo [Arial 12 bi 0000ff]": place, text, then font name, points, style, colour.
        const QString style = QString(font.bold ? "b" : "") + (font.italic ? "i" : "");
        calls << QStringLiteral("text %1,%2 %3 [%4 %5 %6 %7]")
                     .arg(x)
                     .arg(y)
                     .arg(text, font.name)
                     .arg(font.points)
                     .arg(style)
                     .arg(font.colour, 6, 16, QChar(u'0'));
    }
    bool drawJpeg(const QString& path, qint32 x, qint32 y) override
    {
        record([&] { return QStringLiteral("jpeg %1 %2,%3").arg(path).arg(x).arg(y); });
        return !undecodable.contains(path);
    }
    bool DrawTransparent(const QString& path, qint16 x, qint16 y) override
    {
        record([&] { return QStringLiteral("bmp %1 %2,%3").arg(path).arg(x).arg(y); });
        return !undecodable.contains(path);
    }
    void SceneLayout() override { record([] { return QStringLiteral("SceneLayout"); }); }
    void ChatLayout() override { record([] { return QStringLiteral("ChatLayout"); }); }
    void pause(int milliseconds) override
    {
        record([&] { return "pause " + QString::number(milliseconds); });
        paused += milliseconds;
    }

private:
    template <typename Text>
    void record(Text text)
    {
        if (recording)
            calls << text();
    }
};

struct ScriptWorldFakes {
    FakeLink link;
    FakeStatus status;
    FakeFiles files;
    FakeMover mover;
    OwnPlayerState player;
    GameRegisters registers;
    FakeEffects effects;
    std::mt19937 random;  // default seed, as at every start of the client

    ScriptWorld world() { return {link, status, files, mover, player, registers, effects, random}; }
};
