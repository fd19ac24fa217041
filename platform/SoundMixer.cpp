/*
 * Mixes voices into device bytes. play and stop keep an oldest-first list of voices tagged by
 * group. render adds every voice into a stereo float buffer, drops those that end, then clips and
 * converts each frame to the format's sample type and channel count.
 */
#include "SoundMixer.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

int MixFormat::bytesPerFrame() const
{
    // Float and Int32 both take 4 bytes; for example, Int16 stereo is 2 * 2 = 4 bytes a frame.
    const int bytes = sample == Sample::UInt8 ? 1 : sample == Sample::Int16 ? 2 : 4;
    return bytes * channels;
}

SoundMixer::SoundMixer(MixFormat format) : format_(format) {}

void SoundMixer::play(int group, std::shared_ptr<SoundVoice> voice, int maxCopies)
{
    if (!voice || isPlaying(voice.get()))
        return;
    if (playing(group) >= maxCopies) {
        // The list is oldest first, so the first match found is the group's oldest copy; with
        // maxCopies 1 a new voice replaces the one playing.
        const auto oldest = std::find_if(voices_.begin(), voices_.end(), [group](const Entry& e) { return e.group == group; });
        voices_.erase(oldest);
    }
    voices_.push_back(Entry{group, std::move(voice)});
}

void SoundMixer::stop(int group)
{
    std::erase_if(voices_, [group](const Entry& e) { return e.group == group; });
}

void SoundMixer::clear()
{
    voices_.clear();
}

int SoundMixer::playing(int group) const
{
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [group](const Entry& e) { return e.group == group; }));
}

bool SoundMixer::isPlaying(const SoundVoice* voice) const
{
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Entry& e) { return e.voice.get() == voice; });
}

QByteArray SoundMixer::render(int frames)
{
    frames = std::max(frames, 0);
    // The mix is always stereo, two floats a frame, whatever the device's channel count; a
    // negative frame count gives an empty render.
    mix_.assign(static_cast<size_t>(2 * frames), 0.0f);
    // Each voice adds itself into the mix as it is asked; one that returns false has ended and
    // leaves the list in the same pass.
    std::erase_if(voices_, [&](const Entry& e) { return !e.voice->mixInto(mix_.data(), frames, format_.sampleRate); });

    const int channels = std::max(format_.channels, 1);
    QByteArray out(static_cast<qsizetype>(frames) * format_.bytesPerFrame(), Qt::Uninitialized);
    char* at = out.data();
    for (int f = 0; f < frames; ++f) {
        const float left = std::clamp(mix_[static_cast<size_t>(2 * f)], -1.0f, 1.0f);
        const float right = std::clamp(mix_[static_cast<size_t>(2 * f + 1)], -1.0f, 1.0f);
        for (int c = 0; c < channels; ++c) {
            // Mono takes both sides; past the first two, channels get the middle.
            const float v = channels == 1 ? (left + right) / 2 : c == 0 ? left : c == 1 ? right : (left + right) / 2;
            switch (format_.sample) {
            case MixFormat::Sample::UInt8:
                *at++ = static_cast<char>(static_cast<unsigned char>(std::lround(v * 127.0f) + 128));
                break;
            case MixFormat::Sample::Int16:
                qToUnaligned(static_cast<qint16>(std::lround(v * 32767.0f)), at);
                at += 2;
                break;
            case MixFormat::Sample::Int32:
                // Computed in double, since a float cannot hold 2147483647 exactly.
                qToUnaligned(static_cast<qint32>(std::llround(static_cast<double>(v) * 2147483647.0)), at);
                at += 4;
                break;
            case MixFormat::Sample::Float:
                qToUnaligned(v, at);
                at += 4;
                break;
            }
        }
    }
    return out;
}
