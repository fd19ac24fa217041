/*
 * Builds inf from the player record followed by the password, and reads it back from PlayerFields'
 * rest offset.
 */
#include "InfPayload.h"

QString InfPayload::encode() const
{
    return player.encode() + password;
}

InfPayload InfPayload::decode(const QString& payload)
{
    InfPayload inf;
    qsizetype rest = 0;
    inf.player = PlayerFields::decode(payload, &rest);
    inf.password = payload.mid(rest, PasswordLength);
    return inf;
}
