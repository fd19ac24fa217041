/*
 * Reads a WAV file in blocks of frames as stereo floats. open walks the RIFF chunks for the format
 * and data chunks, checks the encoding and layout, and leaves the device at the data's start. read
 * converts frames from the current position, and rewind seeks back. frames_ and position_ count
 * frames, and frames_ shrinks when the device ends before the data chunk said it would.
 */
#include "WavStream.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;

QString notWav()
{
    return QStringLiteral("não é um arquivo WAV");
}

QString unsupported()
{
    return QStringLiteral("formato de som não suportado");
}

}  // namespace

bool WavStream::open(std::unique_ptr<QIODevice> device, QString* reason)
{
    device_ = std::move(device);
    // These are reset before any check, so a failed open leaves no frames to read.
    position_ = 0;
    frames_ = 0;
    if (!device_ || !device_->isReadable()) {
        *reason = QStringLiteral("não foi possível ler o arquivo");
        return false;
    }
    if (!readHeader(reason)) {
        device_.reset();
        frames_ = 0;
        return false;
    }
    // Seeks the device to the data, which the chunk walk left elsewhere.
    rewind();
    return true;
}

bool WavStream::readHeader(QString* reason)
{
    const qint64 size = device_->size();
    if (!device_->seek(0)) {
        *reason = notWav();
        return false;
    }
    const QByteArray riff = device_->read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        *reason = notWav();
        return false;
    }
    bool haveFormat = false;
    bool haveData = false;
    quint16 tag = 0;
    quint16 bits = 0;
    quint16 blockAlign = 0;
    qint64 dataBytes = 0;
    qint64 at = 12;
    // Chunks in any order; each step moves on by at least its 8-byte head, so a damaged size
    // ends the walk at the end of the device.
    while (at + 8 <= size && !(haveFormat && haveData)) {
        if (!device_->seek(at))
            break;
        const QByteArray head = device_->read(8);
        if (head.size() < 8)
            break;
        // The length is read as unsigned 32 bits into 64, so even a length near 4 GiB stays
        // positive and cannot overflow the sums below.
        const qint64 length = qFromLittleEndian<quint32>(head.constData() + 4);
        const qint64 body = at + 8;
        if (head.startsWith("fmt ")) {
            // At most 40 bytes are read, which is enough to reach the extensible sub-format code
            // at offset 24.
            const QByteArray fmt = device_->read(std::min<qint64>(length, 40));
            if (fmt.size() < 16) {
                *reason = notWav();
                return false;
            }
            tag = qFromLittleEndian<quint16>(fmt.constData());
            channels_ = qFromLittleEndian<quint16>(fmt.constData() + 2);
            rate_ = static_cast<int>(qFromLittleEndian<quint32>(fmt.constData() + 4));
            blockAlign = qFromLittleEndian<quint16>(fmt.constData() + 12);
            bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
            if (tag == FormatExtensible && fmt.size() >= 26)
                tag = qFromLittleEndian<quint16>(fmt.constData() + 24);  // the sub-format's code
            haveFormat = true;
        } else if (head.startsWith("data")) {
            dataStart_ = body;
            // The length is clipped to the device's end, so a header that claims more data than
            // the file holds counts only the frames that are there.
            dataBytes = std::min(length, size - body);
            haveData = true;
        }
        // Chunk bodies are padded to an even length; for example, a 9-byte chunk at 12 moves on to
        // 12 + 8 + 9 + 1 = 30.
        at = body + length + (length & 1);
    }
    if (!haveFormat || !haveData) {
        *reason = QStringLiteral("arquivo WAV sem som");
        return false;
    }
    if (tag == FormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32))
        encoding_ = bits == 8    ? Encoding::UInt8
                    : bits == 16 ? Encoding::Int16
                    : bits == 24 ? Encoding::Int24
                                 : Encoding::Int32;
    else if (tag == FormatFloat && bits == 32)
        encoding_ = Encoding::Float32;
    else {
        *reason = unsupported();
        return false;
    }
    bytesPerSample_ = bits / 8;
    // blockAlign must equal one whole sample per channel; for example, 2 channels of 16 bits give
    // 4. This also keeps the frame division below from being by zero.
    if (channels_ < 1 || channels_ > 8 || rate_ < 1000 || rate_ > 384000 ||
        blockAlign != channels_ * bytesPerSample_) {
        *reason = unsupported();
        return false;
    }
    frames_ = dataBytes / blockAlign;
    return true;
}

float WavStream::sample(const char* at) const
{
    switch (encoding_) {
    case Encoding::UInt8:
        return (static_cast<float>(static_cast<unsigned char>(*at)) - 128.0f) / 128.0f;
    case Encoding::Int16:
        return static_cast<float>(qFromLittleEndian<qint16>(at)) / 32768.0f;
    case Encoding::Int24: {
        const auto* b = reinterpret_cast<const unsigned char*>(at);
        // The three bytes go into the top of a 32-bit word, and the shift right by 8 carries the
        // sign; for example, bytes 00 00 80 give -8388608, which is -1.0.
        const qint32 v = static_cast<qint32>(static_cast<quint32>(b[0]) << 8 | static_cast<quint32>(b[1]) << 16 |
                                             static_cast<quint32>(b[2]) << 24) >>
                         8;
        return static_cast<float>(v) / 8388608.0f;
    }
    case Encoding::Int32:
        return static_cast<float>(static_cast<double>(qFromLittleEndian<qint32>(at)) / 2147483648.0);
    case Encoding::Float32:
        return std::clamp(qFromLittleEndian<float>(at), -1.0f, 1.0f);
    }
    return 0;
}

int WavStream::read(float* stereo, int count)
{
    if (!device_ || count <= 0 || atEnd())
        return 0;
    const int frameBytes = channels_ * bytesPerSample_;
    // Never reads past frames_, so bytes after the data chunk are not played.
    const auto wanted = static_cast<int>(std::min<qint64>(count, frames_ - position_));
    block_ = device_->read(static_cast<qint64>(wanted) * frameBytes);
    // A trailing partial frame is dropped by this division.
    const int got = static_cast<int>(block_.size() / frameBytes);
    if (got < wanted)
        frames_ = position_ + got;  // the device ended early: so does the sound
    for (int f = 0; f < got; ++f) {
        const char* frame = block_.constData() + static_cast<qsizetype>(f) * frameBytes;
        const float left = sample(frame);
        stereo[2 * f] = left;
        // Mono is copied to both sides; channels past the second are not read.
        stereo[2 * f + 1] = channels_ > 1 ? sample(frame + bytesPerSample_) : left;
    }
    position_ += got;
    return got;
}

void WavStream::rewind()
{
    position_ = 0;
    // A device that cannot seek back leaves nothing to play.
    if (device_ && !device_->seek(dataStart_))
        frames_ = 0;
}
