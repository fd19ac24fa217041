/*
 * Scales a 32-bit engine output to [0, bound) by keeping the high word of the product.
 */
#include "ScriptRandom.h"

namespace ScriptRandom {

qint32 drawBelow(std::mt19937& engine, qint32 bound)
{
    if (bound <= 0)
        return 0;
    return qint32((quint64(engine()) * quint64(bound)) >> 32);
}

}  // namespace ScriptRandom
