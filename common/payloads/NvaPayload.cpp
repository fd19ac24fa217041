/*
 * Splits nva arguments at the first bar into the element's name and its full text.
 */
#include "NvaPayload.h"

#include "BarSplit.h"

std::optional<NvaPayload> NvaPayload::decode(const QString& arguments)
{
    const auto parts = BarSplit::atFirst(arguments);
    if (!parts)
        return std::nullopt;
    return NvaPayload{parts->first, parts->second};
}
