/*
 * Cuts an atr payload at its first comma; "3," gives index "3" and an empty value.
 */
#include "AtrPayload.h"

std::optional<AtrPayload> AtrPayload::decode(const QString& payload)
{
    const qsizetype comma = payload.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    return AtrPayload{payload.left(comma), payload.mid(comma + 1)};
}
