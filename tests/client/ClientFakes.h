#pragma once

#include "EventError.h"
#include "SoundBank.h"
#include "WavPlayer.h"
#include "WavStream.h"

#include <QFile>
#include <QStringList>

#include <memory>

// The sound layer, recorded: "play 3", "restart 5"; the WAV player's calls. The WAV player reads
// the file's header as the real one does, and refuses what it could not play.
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
        auto file = std::make_unique<QFile>(path);
        QString reason = QStringLiteral("não foi possível abrir o arquivo");
        WavStream stream;
        if (!file->open(QIODevice::ReadOnly) || !stream.open(std::move(file), &reason))
            throw EventError(reason);
        held = path;
    }
    QString fileName() const override { return held; }
    void start() override { calls << QStringLiteral("start"); }
    void rewind() override { calls << QStringLiteral("rewind"); }
    void stop() override { calls << QStringLiteral("stop"); }
};
