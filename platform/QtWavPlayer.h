#pragma once

#include "QtSoundOutput.h"
#include "WavPlayer.h"

#include <memory>

// The real WAV player: the file is streamed from the disk into the shared output as it plays.
class QtWavPlayer final : public WavPlayer {
public:
    // The output outlives the player.
    explicit QtWavPlayer(QtSoundOutput& output);
    ~QtWavPlayer() override;

    void open(const QString& path) override;
    QString fileName() const override { return fileName_; }
    void start() override;
    void rewind() override;
    void stop() override;

private:
    QtSoundOutput& output_;
    int group_;
    std::shared_ptr<SoundVoice> voice_;
    QString fileName_;
};
