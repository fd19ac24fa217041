#pragma once

#include "SoundMixer.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QAudioSink;
class QIODevice;

// The shared default audio output: one stream on the system's default device into which every
// sound of the program is mixed. The device is opened when the first sound is asked for (and
// again after it was lost). Without a device, or when it cannot be opened, sounds are dropped:
// silence, never an error and never a wait.
class QtSoundOutput : public QObject {
    Q_OBJECT
public:
    // The format the program's sounds are made in, asked of the device first.
    static constexpr MixFormat Preferred{11025, 2, MixFormat::Sample::Int16};

    explicit QtSoundOutput(QObject* parent = nullptr);
    ~QtSoundOutput() override;

    // A new group of voices (one per sound) to count and stop together.
    int newGroup() { return groups_++; }

    // See SoundMixer::play.
    void play(int group, std::shared_ptr<SoundVoice> voice, int maxCopies);
    void stop(int group);
    bool isPlaying(const SoundVoice* voice) const { return mixer_.isPlaying(voice); }

    // True while a device is open.
    bool audible() const { return io_ != nullptr; }

private:
    bool open();
    void close();
    void feed();

    SoundMixer mixer_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* io_ = nullptr;
    QTimer timer_;
    int groups_ = 0;
};
