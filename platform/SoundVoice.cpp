/*
 * Resamples one stream to the output rate. fetch hands out frames from a 512-frame stereo block
 * read ahead from the stream. mixInto interpolates linearly between the previous and the coming
 * frame, moving phase on by the stream rate over the output rate.
 */
#include "SoundVoice.h"

namespace {

constexpr int BlockFrames = 512;

}  // namespace

SoundVoice::SoundVoice(WavStream stream) : stream_(std::move(stream)), buffer_(2 * BlockFrames) {}

bool SoundVoice::fetch(float* frame)
{
    if (next_ == buffered_) {
        buffered_ = stream_.read(buffer_.data(), BlockFrames);
        next_ = 0;
        if (buffered_ == 0)
            return false;
    }
    frame[0] = buffer_[static_cast<size_t>(2 * next_)];
    frame[1] = buffer_[static_cast<size_t>(2 * next_ + 1)];
    ++next_;
    return true;
}

bool SoundVoice::mixInto(float* mix, int frames, int rate)
{
    if (ended_)
        return false;
    if (!primed_) {
        if (!fetch(previous_)) {
            ended_ = true;
            return false;
        }
        // A one-frame sound has no next frame: it holds its single frame and ends after one source
        // step.
        draining_ = !fetch(coming_);
        if (draining_) {
            coming_[0] = previous_[0];
            coming_[1] = previous_[1];
        }
        phase_ = 0;
        primed_ = true;
    }
    // For example, 11025 Hz into 48000 gives a step of about 0.23, so each source frame spans
    // about four output frames.
    const double step = static_cast<double>(stream_.sampleRate()) / rate;
    for (int i = 0; i < frames; ++i) {
        const auto t = static_cast<float>(phase_);
        mix[2 * i] += previous_[0] + (coming_[0] - previous_[0]) * t;
        mix[2 * i + 1] += previous_[1] + (coming_[1] - previous_[1]) * t;
        phase_ += step;
        while (phase_ >= 1.0) {
            phase_ -= 1.0;
            // The last frame has played through to its end; what this call added so far stays in
            // the mix.
            if (draining_) {
                ended_ = true;
                return false;
            }
            previous_[0] = coming_[0];
            previous_[1] = coming_[1];
            if (!fetch(coming_)) {
                draining_ = true;
                coming_[0] = previous_[0];
                coming_[1] = previous_[1];
            }
        }
    }
    return true;
}

void SoundVoice::rewind()
{
    stream_.rewind();
    buffered_ = 0;
    next_ = 0;
    phase_ = 0;
    // Unprimed, the next mixInto fetches the first two frames again.
    primed_ = false;
    draining_ = false;
    ended_ = false;
}
