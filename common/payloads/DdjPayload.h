#pragma once

#include "PlayerFields.h"

#include <QString>

// ddj: the receiver's own record, Nv Cd Sl "|" Obj "|" Atrib "|" closed by "...".
struct DdjPayload {
    PlayerFields player;

    bool operator==(const DdjPayload&) const = default;

    QString encode() const;
    // What follows the third "|" is ignored.
    static DdjPayload decode(const QString& payload);
};
