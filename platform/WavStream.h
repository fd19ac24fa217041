#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

// The samples of a WAV sound, read on demand from a device (a file, or a clip held in memory):
// PCM of 8, 16, 24 or 32 bits or 32-bit floating point, one to eight channels, any common rate.
// Read as stereo floats; a mono sound is heard on both sides, further channels are left out.
class WavStream {
public:
    // Reads the header of the device (open for reading). False with a readable reason, in the
    // system's words, when it holds no sound this can play.
    bool open(std::unique_ptr<QIODevice> device, QString* reason);

    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }
    qint64 frames() const { return frames_; }
    bool atEnd() const { return position_ >= frames_; }

    // Up to `count` frames as interleaved left/right samples in [-1, 1]; fewer at the end, and
    // none past it (nor after a read error).
    int read(float* stereo, int count);

    void rewind();

private:
    enum class Encoding { UInt8, Int16, Int24, Int32, Float32 };

    bool readHeader(QString* reason);
    float sample(const char* at) const;

    std::unique_ptr<QIODevice> device_;
    Encoding encoding_ = Encoding::Int16;
    int rate_ = 0;
    int channels_ = 0;
    int bytesPerSample_ = 0;
    qint64 dataStart_ = 0;
    qint64 frames_ = 0;
    qint64 position_ = 0;
    QByteArray block_;
};
