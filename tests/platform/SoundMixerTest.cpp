/*
 * Tests the software mixer on WAV clips held in memory buffers. A SoundVoice wraps one opened
 * WavStream and mixes its frames into a stereo float buffer at any output rate, where 32768 is
 * full scale. It reports whether it still has frames left. SoundMixer keeps voices by sound
 * number, with a cap on copies per sound, and sums them with clipping at full scale. It writes the
 * device's sample format and channel count, and voices that end during a render are let go.
 */
#include "SoundMixer.h"
#include "WavBytes.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A voice over a mono 16-bit clip of the given samples at the given rate.
std::shared_ptr<SoundVoice> voice(std::initializer_list<qint16> samples, quint32 rate = 11025)
{
    WavBytes wav;
    wav.channels = 1;
    wav.rate = rate;
    wav.data = WavBytes::samples16(samples);
    // The clip is read from a QBuffer, so no file is involved; the stream takes ownership of the
    // buffer.
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(wav.bytes());
    buffer->open(QIODevice::ReadOnly);
    WavStream stream;
    QString reason;
    EXPECT_TRUE(stream.open(std::move(buffer), &reason));
    return std::make_shared<SoundVoice>(std::move(stream));
}

std::vector<float> mixed(SoundVoice& v, int frames, int rate, bool* alive = nullptr)
{
    // The buffer is interleaved stereo, two floats per frame, and starts as silence.
    std::vector<float> mix(static_cast<size_t>(2 * frames), 0.0f);
    const bool on = v.mixInto(mix.data(), frames, rate);
    if (alive)
        *alive = on;
    return mix;
}

// Samples in the machine's byte order, as a device takes them.
template <typename T>
QByteArray native(std::initializer_list<T> values)
{
    QByteArray b;
    for (const T v : values) {
        char raw[sizeof(T)];
        qToUnaligned(v, raw);
        b.append(raw, sizeof(T));
    }
    return b;
}

// The left channel of 16-bit stereo output.
std::vector<int> left16(const QByteArray& pcm)
{
    std::vector<int> out;
    // Steps one 4-byte stereo frame at a time and keeps its first sample; a trailing partial frame
    // is dropped.
    for (qsizetype i = 0; i + 4 <= pcm.size(); i += 4)
        out.push_back(qFromUnaligned<qint16>(pcm.constData() + i));
    return out;
}

}  // namespace

TEST(SoundVoice, AtTheClipsRatePlaysEveryFrameOnceThenEnds)
{
    auto v = voice({8192, 16384, -8192});
    bool alive = true;
    const std::vector<float> mix = mixed(*v, 5, 11025, &alive);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(v->ended());
    // 8192 and 16384 over 32768 give 0.25 and 0.5, and the mono sample goes to both sides; the two
    // frames past the clip stay silent.
    EXPECT_EQ(mix, (std::vector<float>{0.25f, 0.25f, 0.5f, 0.5f, -0.25f, -0.25f, 0, 0, 0, 0}));
    EXPECT_FALSE(v->mixInto(std::vector<float>(2).data(), 1, 11025));
}

TEST(SoundVoice, AtTwiceTheRateFillsTheFramesBetweenAndKeepsItsPitch)
{
    auto v = voice({0, 16384, 0}, 11025);
    bool alive = true;
    const std::vector<float> mix = mixed(*v, 8, 22050, &alive);
    EXPECT_FALSE(alive);
    std::vector<float> left;
    for (size_t i = 0; i < mix.size(); i += 2)
        left.push_back(mix[i]);
    // At 22050 the clip's 3 frames spread over 5 output frames, and the ones between sit halfway:
    // 0.25 between 0 and 0.5.
    EXPECT_EQ(left, (std::vector<float>{0, 0.25f, 0.5f, 0.25f, 0, 0, 0, 0}));
}

TEST(SoundVoice, RewindPlaysItAgainFromTheBeginning)
{
    auto v = voice({8192, 16384, -8192});
    mixed(*v, 2, 11025);
    v->rewind();
    EXPECT_FALSE(v->ended());
    // After 2 of 3 frames and a rewind, the next frame is the first sample again, 0.25.
    EXPECT_EQ(mixed(*v, 1, 11025), (std::vector<float>{0.25f, 0.25f}));
}

TEST(SoundMixer, OverlappingVoicesAddUpAndClipAtFullScale)
{
    SoundMixer mixer;
    mixer.play(0, voice({8192, 8192}), 8);
    mixer.play(0, voice({8192, 30000}), 8);
    mixer.play(1, voice({-4096}), 8);
    // Frame 0 sums 8192 + 8192 - 4096 = 12288; frame 1 gives 8192 + 30000 = 38192, clipped to
    // 32767; frame 2 has no voice left.
    EXPECT_EQ(left16(mixer.render(3)), (std::vector<int>{12288, 32767, 0}));
    EXPECT_TRUE(mixer.idle());  // every voice ended inside those frames and was let go
}

TEST(SoundMixer, ANinthCopyStopsTheOldestOfItsOwnSoundOnly)
{
    SoundMixer mixer;
    std::vector<std::shared_ptr<SoundVoice>> copies;
    const auto other = voice({1, 1, 1});
    // The last argument caps the copies of one sound; with 8, the ninth copy of sound 3 ends the
    // first.
    mixer.play(7, other, 8);
    for (int i = 0; i < 9; ++i) {
        copies.push_back(voice({1, 1, 1}));
        mixer.play(3, copies.back(), 8);
    }
    EXPECT_EQ(mixer.playing(3), 8);
    EXPECT_FALSE(mixer.isPlaying(copies[0].get()));
    for (int i = 1; i < 9; ++i)
        EXPECT_TRUE(mixer.isPlaying(copies[static_cast<size_t>(i)].get())) << i;
    EXPECT_TRUE(mixer.isPlaying(other.get()));

    mixer.play(3, copies[5], 8);  // already playing: not a second time
    EXPECT_EQ(mixer.playing(3), 8);

    mixer.stop(3);
    EXPECT_EQ(mixer.playing(3), 0);
    EXPECT_EQ(mixer.playing(7), 1);
}

TEST(SoundMixer, WritesTheDevicesSampleFormatAndChannels)
{
    struct Case {
        const char* what;
        MixFormat format;
        QByteArray expected;  // one frame of a half-scale left, quarter-scale right
    };
    const Case cases[] = {
        {"16-bit stereo", {11025, 2, MixFormat::Sample::Int16}, native<qint16>({16384, 8192})},
        {"16-bit mono takes both sides", {11025, 1, MixFormat::Sample::Int16}, native<qint16>({12288})},
        {"float, four channels", {11025, 4, MixFormat::Sample::Float}, native<float>({0.5f, 0.25f, 0.375f, 0.375f})},
        {"8-bit", {11025, 2, MixFormat::Sample::UInt8}, QByteArray("\xC0\xA0", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WavBytes wav;
        wav.data = WavBytes::samples16({16384, 8192});
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(wav.bytes());
        buffer->open(QIODevice::ReadOnly);
        WavStream stream;
        QString reason;
        ASSERT_TRUE(stream.open(std::move(buffer), &reason));
        SoundMixer mixer(c.format);
        mixer.play(0, std::make_shared<SoundVoice>(std::move(stream)), 1);
        const QByteArray out = mixer.render(1);
        EXPECT_EQ(out.size(), c.format.bytesPerFrame());
        EXPECT_EQ(out.toHex().toStdString(), c.expected.toHex().toStdString());
    }
}

TEST(SoundMixer, RendersSilenceWithNothingPlaying)
{
    SoundMixer mixer;
    // Default output is 16-bit stereo, so 4 frames of silence are 4 × 2 × 2 = 16 zero bytes.
    EXPECT_EQ(mixer.render(4), QByteArray(16, '\0'));
    EXPECT_TRUE(mixer.render(0).isEmpty());
}
