/*
 * Turns an alt argument text into the nick and the new player record.
 */
#include "AltPayload.h"

#include <QStringList>

std::optional<AltPayload> AltPayload::decode(const QString& arguments)
{
    const QStringList parts = arguments.split(u'|');
    // Example: "Ann|1a|x|y" has four parts and is refused.
    if (parts.size() < 5 || parts[1].size() < 2)
        return std::nullopt;
    return AltPayload{
        parts[0], PlayerFields{parts[1].left(1), parts[1].mid(1, 1), parts[1].mid(2), parts[2], parts[3]}};
}
