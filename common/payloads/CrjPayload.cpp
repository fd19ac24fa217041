/*
 * Reads crj arguments with the shared first-bar cut, then trims the password to PasswordLength.
 */
#include "CrjPayload.h"

#include "BarSplit.h"

std::optional<CrjPayload> CrjPayload::decode(const QString& arguments)
{
    const auto parts = BarSplit::atFirst(arguments);
    if (!parts)
        return std::nullopt;
    return CrjPayload{parts->first, parts->second.left(PasswordLength)};
}
