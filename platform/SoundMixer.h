#pragma once

#include "SoundVoice.h"

#include <QByteArray>

#include <memory>
#include <vector>

// The samples an audio device takes, in the machine's byte order.
struct MixFormat {
    enum class Sample { UInt8, Int16, Int32, Float };

    int sampleRate = 11025;
    int channels = 2;
    Sample sample = Sample::Int16;

    int bytesPerFrame() const;
};

// Mixes the voices that play at once into the device's format. Voices are kept in groups (one
// per sound), so that the copies of one sound can be counted and stopped together.
class SoundMixer {
public:
    explicit SoundMixer(MixFormat format = {});

    const MixFormat& format() const { return format_; }
    void setFormat(const MixFormat& format) { format_ = format; }

    // Starts the voice in its group. When the group already plays `maxCopies` voices, the oldest
    // of them stops first. A voice that is already playing is left as it is.
    void play(int group, std::shared_ptr<SoundVoice> voice, int maxCopies);

    void stop(int group);
    void clear();

    int playing(int group) const;
    bool isPlaying(const SoundVoice* voice) const;
    bool idle() const { return voices_.empty(); }

    // The next `frames` frames of the mix in the device's format, clipped to its range. Voices
    // that end in them are let go.
    QByteArray render(int frames);

private:
    struct Entry {
        int group;
        std::shared_ptr<SoundVoice> voice;
    };

    MixFormat format_;
    std::vector<Entry> voices_;  // the oldest first
    std::vector<float> mix_;
};
