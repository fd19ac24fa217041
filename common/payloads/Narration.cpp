/*
 * Marks narrations with a leading colon and builds the dropped and taken lines.
 */
#include "Narration.h"

std::optional<Narration> Narration::decode(const QString& payload)
{
    if (!payload.startsWith(u':'))
        return std::nullopt;
    return Narration{payload.mid(1)};
}

Narration Narration::dropped(const QString& nick, const QString& object)
{
    // Example: nick "Ann" and object "a key" give "> Ann soltou a key.".
    return Narration{QStringLiteral("> ") + nick + QStringLiteral(" soltou ") + object + u'.'};
}

Narration Narration::taken(const QString& nick, const QString& object)
{
    return Narration{QStringLiteral("> ") + nick + QStringLiteral(" pegou ") + object + u'.'};
}
