/*
 * Splits pvt and eml arguments at the first bar into the recipient's nick and the text.
 */
#include "RecipientPayload.h"

#include "BarSplit.h"

std::optional<RecipientPayload> RecipientPayload::decode(const QString& arguments)
{
    const auto parts = BarSplit::atFirst(arguments);
    if (!parts)
        return std::nullopt;
    return RecipientPayload{parts->first, parts->second};
}
