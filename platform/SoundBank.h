#pragma once

// The program's built-in interface sounds, played by index. Core code holds this interface;
// QtSoundBank is the real one.
//
// A play never waits and never fails: it starts the sound and returns, and without an audio device
// nothing is heard. Whether sound is wanted at all (the player may switch it off) is the caller's
// to decide before it plays.
class SoundBank {
public:
    // Copies of one sound that may play over each other at once.
    static constexpr int MaxCopies = 8;

    virtual ~SoundBank() = default;

    // How many sounds the bank holds; an index outside 0 to count() - 1 plays nothing.
    virtual int count() const = 0;

    // Plays one more copy of the sound over those already playing. When MaxCopies copies of it
    // play, the oldest starts again from the beginning instead.
    virtual void play(int index) = 0;

    // Stops every playing copy of the sound, then plays it once.
    virtual void restart(int index) = 0;
};
