#pragma once

#include "Wave.h"

// The ten interface sounds of the client, by index (the order of ClientSounds::Names): short
// clicks for the buttons and keys, soft chimes for Enter and the server's notices.
namespace ClientClips {

// The clip at its level, ready to be written as 16-bit stereo at 11025 Hz.
Wave::Mono clip(int index);

// Scale to 16 bits that puts every clip at the same, moderate peak.
double gain(const Wave::Mono& clip);

}  // namespace ClientClips
