#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Sound helpers shared by every clip the generator makes: the programs' sounds are PCM WAV files,
// 16 bits, two channels.
namespace Wave {

// One channel of samples in [-1, 1], with the rate they were made at.
struct Mono {
    int rate = 11025;
    std::vector<double> samples;
};

// A WAV file holding the samples on both channels, each scaled by `gain` to 16 bits (clipped).
QByteArray stereo16(const Mono& sound, double gain);

// Writes the bytes; a failure ends the generator with a message.
void write(const QByteArray& bytes, const QString& path);

}  // namespace Wave
