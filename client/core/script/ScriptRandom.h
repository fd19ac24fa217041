#pragma once

#include <QtGlobal>

#include <random>

namespace ScriptRandom {

// A draw from 0 to bound - 1: the engine's next output scaled to the bound. A bound of 0 or less
// gives 0 and leaves the engine where it was.
qint32 drawBelow(std::mt19937& engine, qint32 bound);

}  // namespace ScriptRandom
