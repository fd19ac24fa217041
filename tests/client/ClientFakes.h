#pragma once

#include "EventError.h"
#include "SoundBank.h"
#include "WavPlayer.h"

#include <QStringList>

// The sound layer, recorded: "play 3", "restart 5"; the WAV player's calls.
struct FakeSoundBank final : SoundBank {
    QStringList calls;
    int count() const override { return 10; }
    void play(int index) override { calls << QStringLiteral("play %1").arg(index); }
    void restart(int index) override { calls << QStringLiteral("restart %1").arg(index); }
};

struct FakeWavPlayer final : WavPlayer {
    QStringList calls;
    QString held;
    void open(const QString& path) override
    {
        calls << "open " + path;
        held = path;
    }
    QString fileName() const override { return held; }
    void start() override { calls << QStringLiteral("start"); }
    void rewind() override { calls << QStringLiteral("rewind"); }
    void stop() override { calls << QStringLiteral("stop"); }
};
