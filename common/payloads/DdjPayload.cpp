/*
 * Encodes ddj as the player record plus the list terminator, and decodes through PlayerFields.
 */
#include "DdjPayload.h"

#include "Frames.h"

QString DdjPayload::encode() const
{
    return player.encode() + Frames::ListTerminator;
}

DdjPayload DdjPayload::decode(const QString& payload)
{
    return DdjPayload{PlayerFields::decode(payload)};
}
