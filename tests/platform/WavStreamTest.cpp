/*
 * Checks WavStream against WAV files built in memory. Each test fills a WavBytes, turns it into
 * bytes and hands them to the stream through a read-only QBuffer. It then compares the floats read
 * back, or the reason given when the stream refuses. Reading always yields two floats per frame:
 * mono is copied to both sides and channels past the second are dropped. readAll moves the opened
 * stream out to its caller, so sample rate, channel count, frame count and end state can be
 * checked after every frame was read.
 */
#include "WavBytes.h"
#include "WavStream.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::unique_ptr<QIODevice> device(const QByteArray& bytes)
{
    // The buffer is opened before it is returned, because WavStream::open is handed a device that
    // must already be ready to read.
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

// Opens the bytes and reads every frame; fails the test when they do not open.
std::vector<float> readAll(const QByteArray& bytes, WavStream* out = nullptr)
{
    WavStream stream;
    QString reason;
    EXPECT_TRUE(stream.open(device(bytes), &reason)) << reason.toStdString();
    std::vector<float> samples;
    // Room for three stereo frames: read fills two floats per frame whatever the file's channel
    // count, and returns how many frames it wrote, zero once the data is exhausted.
    float block[2 * 3];
    while (const int got = stream.read(block, 3))
        samples.insert(samples.end(), block, block + 2 * got);
    // The stream is moved out only after the loop, so the caller sees it at its end.
    if (out)
        *out = std::move(stream);
    return samples;
}

QString refusal(const QByteArray& bytes)
{
    WavStream stream;
    QString reason;
    EXPECT_FALSE(stream.open(device(bytes), &reason));
    return reason;
}

}  // namespace

TEST(WavStream, ReadsSixteenBitStereoAsFloats)
{
    WavBytes wav;
    // Eight 16-bit samples in two channels make four frames; each is divided by 32768, so 16384
    // reads as 0.5 and -32768 as exactly -1.
    wav.data = WavBytes::samples16({0, 16384, -16384, 32767, -32768, 0, 100, -100});
    WavStream stream;
    const std::vector<float> samples = readAll(wav.bytes(), &stream);
    EXPECT_EQ(stream.sampleRate(), 11025);
    EXPECT_EQ(stream.channels(), 2);
    EXPECT_EQ(stream.frames(), 4);
    EXPECT_TRUE(stream.atEnd());
    const std::vector<float> expected{0.0f, 0.5f, -0.5f, 32767 / 32768.0f, -1.0f, 0.0f, 100 / 32768.0f, -100 / 32768.0f};
    ASSERT_EQ(samples.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(samples[i], expected[i]) << i;
}

TEST(WavStream, ReadsEveryEncodingAndHearsMonoOnBothSides)
{
    struct Case {
        const char* what;
        quint16 tag;
        quint16 channels;
        quint16 bits;
        QByteArray data;
        std::vector<float> left;
    };
    // Float samples are written little-endian by hand; 3.0 lies outside [-1, 1] and is expected
    // back as 1.0.
    const float f = 0.25f;
    QByteArray floatBytes(4, '\0');
    qToLittleEndian(f, floatBytes.data());
    QByteArray loudFloat(4, '\0');
    qToLittleEndian(3.0f, loudFloat.data());
    // Eight-bit samples are unsigned around 0x80, so 0x80, 0xC0 and 0x00 give 0, 0.5 and -1; wider
    // samples are signed little-endian, and the six-channel case is a single 12-byte frame.
    const Case cases[] = {
        {"8-bit mono", 1, 1, 8, QByteArray("\x80\xC0\x00", 3), {0.0f, 0.5f, -1.0f}},
        {"24-bit mono", 1, 1, 24, QByteArray("\x00\x00\x40\x00\x00\xC0", 6), {0.5f, -0.5f}},
        {"32-bit mono", 1, 1, 32, QByteArray("\x00\x00\x00\x40", 4), {0.5f}},
        {"float mono, clipped to the range", 3, 1, 32, floatBytes + loudFloat, {0.25f, 1.0f}},
        {"16-bit, six channels: the first two are heard", 1, 6, 16,
         WavBytes::samples16({8192, -8192, 30000, 30000, 30000, 30000}), {0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WavBytes wav;
        wav.tag = c.tag;
        wav.channels = c.channels;
        wav.bits = c.bits;
        wav.data = c.data;
        const std::vector<float> samples = readAll(wav.bytes());
        // Every frame comes out as two floats, so the output is twice as long as the list of
        // left-side values.
        ASSERT_EQ(samples.size(), 2 * c.left.size());
        for (size_t i = 0; i < c.left.size(); ++i) {
            EXPECT_FLOAT_EQ(samples[2 * i], c.left[i]);
            if (c.channels == 1) {
                EXPECT_FLOAT_EQ(samples[2 * i + 1], c.left[i]);
            }
        }
        // The second of six channels becomes the right side: -8192 / 32768 is -0.25, while the
        // 30000s in channels three to six are never heard.
        if (c.channels == 6) {
            EXPECT_FLOAT_EQ(samples[1], -0.25f);
        }
    }
}

TEST(WavStream, FindsItsChunksInAnyOrderAndPastUnknownOnes)
{
    WavBytes wav;
    wav.channels = 1;
    wav.data = WavBytes::samples16({16384, -16384});
    // The format chunk follows the data chunk here, and an unknown chunk of odd length sits among
    // them with its pad byte, which the reader has to step over.
    wav.formatAfterData = true;
    wav.extraChunk = "LIST" + WavBytes::le32(3) + QByteArray("abc") + QByteArray(1, '\0');  // odd size, padded
    EXPECT_EQ(readAll(wav.bytes()), (std::vector<float>{0.5f, 0.5f, -0.5f, -0.5f}));

    // The extensible header names its true format in a sub-format.
    QByteArray extensible = "fmt " + WavBytes::le32(40) + WavBytes::le16(0xFFFE) + WavBytes::le16(1) +
                            WavBytes::le32(8000) + WavBytes::le32(16000) + WavBytes::le16(2) + WavBytes::le16(16) +
                            WavBytes::le16(22) + WavBytes::le16(16) + WavBytes::le32(4) + WavBytes::le16(1) +
                            QByteArray(14, '\x01');
    // The fmt chunk is 40 bytes: tag 0xFFFE, one channel at 8000 Hz, two-byte frames of 16 bits,
    // and a 22-byte extension whose sub-format starts with 1 for plain PCM; the data chunk holds
    // one sample.
    QByteArray body = extensible + "data" + WavBytes::le32(2) + WavBytes::samples16({-16384});
    WavStream stream;
    // The RIFF length counts the four bytes of WAVE plus every chunk after them.
    EXPECT_EQ(readAll("RIFF" + WavBytes::le32(static_cast<quint32>(4 + body.size())) + "WAVE" + body, &stream),
              (std::vector<float>{-0.5f, -0.5f}));
    EXPECT_EQ(stream.sampleRate(), 8000);
}

TEST(WavStream, ADataChunkLongerThanTheFileEndsWithTheFile)
{
    WavBytes wav;
    wav.data = WavBytes::samples16({1, 2, 3, 4, 5, 6});
    QByteArray bytes = wav.bytes();
    qToLittleEndian<quint32>(1000000, bytes.data() + 40);  // the data chunk's length
    bytes.chop(2);                                         // and the last frame cut in half
    WavStream stream;
    // Six 16-bit samples make three stereo frames of 4 bytes; with 2 bytes chopped, 10 remain, so
    // two whole frames (four floats) are read, and frames() reports 2 rather than the declared
    // length.
    EXPECT_EQ(readAll(bytes, &stream).size(), 4u);
    EXPECT_EQ(stream.frames(), 2);
}

TEST(WavStream, RewindReadsFromTheBeginningAgain)
{
    WavBytes wav;
    wav.data = WavBytes::samples16({16384, 16384, -16384, -16384});
    WavStream stream;
    const std::vector<float> first = readAll(wav.bytes(), &stream);
    // After every frame was read, rewind has to clear the end state and start again at the first
    // frame.
    stream.rewind();
    EXPECT_FALSE(stream.atEnd());
    float again[4];
    // Two frames are four floats, the whole file.
    ASSERT_EQ(stream.read(again, 2), 2);
    EXPECT_EQ(std::vector<float>(again, again + 4), first);
}

TEST(WavStream, RefusesWhatItCannotPlayWithAReason)
{
    const QString notWav = QStringLiteral("não é um arquivo WAV");
    const QString unsupported = QStringLiteral("formato de som não suportado");
    const QString silent = QStringLiteral("arquivo WAV sem som");
    // Each variant starts from one silent stereo frame and changes a single header field before
    // the bytes are built.
    auto variant = [](auto change) {
        WavBytes wav;
        wav.data = WavBytes::samples16({0, 0});
        change(wav);
        return wav.bytes();
    };
    WavBytes good;
    good.data = WavBytes::samples16({0, 0});
    QByteArray noData = good.bytes();
    // Keeps the 12-byte RIFF header and the 24-byte format chunk (8 bytes of chunk header, 16 of
    // body), cutting away the data chunk.
    noData.truncate(12 + 24);
    QByteArray badAlign = good.bytes();
    // Offset 32 of this header is the block alignment; 3 bytes hold no whole frame of two 16-bit
    // channels, which needs 4.
    qToLittleEndian<quint16>(3, badAlign.data() + 32);
    struct Case {
        const char* what;
        QByteArray bytes;
        QString reason;
    };
    const Case cases[] = {
        {"an empty file", QByteArray(), notWav},
        {"a text file", QByteArray("isto não é som nenhum"), notWav},
        {"another RIFF file", QByteArray("RIFF\x04\x00\x00\x00" "AVI ", 12), notWav},
        {"a header cut short", good.bytes().left(30), notWav},
        {"no data chunk", noData, silent},
        {"no format chunk", "RIFF" + WavBytes::le32(14) + "WAVE" + good.dataChunk(), silent},
        {"compressed (ADPCM)", variant([](WavBytes& w) { w.tag = 2; }), unsupported},
        {"12-bit samples", variant([](WavBytes& w) { w.bits = 12; }), unsupported},
        {"64-bit floats", variant([](WavBytes& w) { w.tag = 3;
             w.bits = 64; }), unsupported},
        {"no channels", variant([](WavBytes& w) { w.channels = 0; }), unsupported},
        {"nine channels", variant([](WavBytes& w) { w.channels = 9; }), unsupported},
        {"no sample rate", variant([](WavBytes& w) { w.rate = 0; }), unsupported},
        {"a block size that fits no frame", badAlign, unsupported},
    };
    // Each refusal must carry one of three reasons: not a WAV file at all, a format the stream
    // cannot play, or a file lacking its data or format chunk.
    for (const Case& c : cases)
        EXPECT_EQ(refusal(c.bytes), c.reason) << c.what;

    WavStream stream;
    QString reason;
    // A null device is refused with some reason, and a stream that never opened reads zero frames.
    EXPECT_FALSE(stream.open(nullptr, &reason));
    EXPECT_FALSE(reason.isEmpty());
    float frame[2];
    EXPECT_EQ(stream.read(frame, 1), 0);
}
