/*
 * Converts a mono clip into an in-memory 16-bit stereo WAV and writes byte arrays to disk;
 * stereo16 encodes the samples first so the header can record their size.
 */
#include "Wave.h"

#include <QDataStream>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Wave {

QByteArray stereo16(const Mono& sound, double gain)
{
    QByteArray pcm;
    QDataStream out(&pcm, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (const double v : sound.samples) {
        // Clamping before the cast stops overflow from wrapping: v=1.2 at gain 30000 gives 36000,
        // stored as 32767.
        const auto sample = static_cast<qint16>(std::clamp(std::lround(v * gain), -32768L, 32767L));
        out << sample << sample;
    }
    const auto rate = static_cast<quint32>(sound.rate);
    QByteArray wav;
    QDataStream header(&wav, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    header.writeRawData("RIFF", 4);
    // Counts the 36 header bytes after this field, plus the samples.
    header << static_cast<quint32>(36 + pcm.size());
    header.writeRawData("WAVEfmt ", 8);
    // A 4-byte frame (two channels of 2 bytes) gives a byte rate of rate×4, e.g. 44100 at 11025
    // Hz.
    header << quint32(16) << quint16(1) << quint16(2) << rate << quint32(rate * 4) << quint16(4) << quint16(16);
    header.writeRawData("data", 4);
    header << static_cast<quint32>(pcm.size());
    return wav + pcm;
}

void write(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

}  // namespace Wave
