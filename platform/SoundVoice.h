#pragma once

#include "WavStream.h"

#include <vector>

// One playing copy of a sound: its stream, read at the output's rate (linear interpolation, so a
// clip made at 11025 Hz plays at its pitch on a device that wants 48000 Hz).
class SoundVoice {
public:
    explicit SoundVoice(WavStream stream);

    // Adds the next `frames` frames at `rate` into `mix` (interleaved left/right). False once the
    // sound has ended; what it had left is in the mix.
    bool mixInto(float* mix, int frames, int rate);

    // Back to the beginning.
    void rewind();

    bool ended() const { return ended_; }

private:
    bool fetch(float* frame);

    WavStream stream_;
    std::vector<float> buffer_;
    int buffered_ = 0;
    int next_ = 0;
    float previous_[2] = {0, 0};
    float coming_[2] = {0, 0};
    double phase_ = 0;
    bool primed_ = false;
    bool draining_ = false;
    bool ended_ = false;
};
