#pragma once

#include <QString>

// Plays one WAV file at a time, streamed from the disk, without looping. Core code holds this
// interface; QtWavPlayer is the real one.
//
// Without an audio device the player still opens files and answers as usual; nothing is heard.
class WavPlayer {
public:
    virtual ~WavPlayer() = default;

    // Takes the file in place of the one held, which stops; the new one is at its beginning,
    // not playing. A file that cannot be read, or holds no sound the player can play, throws
    // EventError with a readable text; the file held before is kept as it was.
    virtual void open(const QString& path) = 0;

    // The path given to the last successful open; empty before it.
    virtual QString fileName() const = 0;

    // Plays from the current place; a sound that had played to its end starts from the beginning.
    // Nothing happens without a file, or while it is already playing.
    virtual void start() = 0;

    // Back to the beginning, playing on if it was playing.
    virtual void rewind() = 0;

    // Stops where it is.
    virtual void stop() = 0;
};
