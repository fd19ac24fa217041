#pragma once

#include "FakeSceneWindow.h"
#include "GameFiles.h"
#include "GameRegisters.h"
#include "OwnPlayerState.h"
#include "PlaceMover.h"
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

struct ScriptWorldFakes {
    FakeLink link;
    FakeStatus status;
    FakeFiles files;
    FakeMover mover;
    OwnPlayerState player;
    GameRegisters registers;
    FakeSceneWindow effects;  // the scene port and the chat log
    std::mt19937 random;      // default seed, as at every start of the client

    ScriptWorld world() { return {link, status, files, mover, player, registers, effects, effects, random}; }
};
