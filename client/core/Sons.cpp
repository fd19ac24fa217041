/*
 * Passes interface sounds on to the SoundBank only while sound is on.
 */
#include "Sons.h"

#include "SoundBank.h"

void Sons::play(int index)
{
    if (soundOn_)
        bank_.play(index);
}

void Sons::restart(int index)
{
    if (soundOn_)
        bank_.restart(index);
}

void Sons::setSoundOff(bool off)
{
    soundOn_ = !off;
    // Played after the flag changes, so turning sound off stays silent.
    play(Click);
}
