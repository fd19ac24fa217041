/*
 * Splits wav arguments at the first bar and trims the place to PlaceLength.
 */
#include "WavPayload.h"

#include "BarSplit.h"

std::optional<WavPayload> WavPayload::decode(const QString& arguments)
{
    const auto parts = BarSplit::atFirst(arguments);
    if (!parts)
        return std::nullopt;
    return WavPayload{parts->first, parts->second.left(PlaceLength)};
}
