#pragma once

#include "PlayerFields.h"

#include <QString>

#include <optional>

// alt: the nick of the player to alter, "|", then the new record as ddj and inf carry it: Nv Cd
// Sl "|" Obj "|" Atrib "|".
struct AltPayload {
    QString nick;
    PlayerFields fields;

    bool operator==(const AltPayload&) const = default;

    // The fields as they stand: a level or condition of another length than one goes out so.
    QString encode() const { return nick + u'|' + fields.encode(); }

    // As the server reads it, cut at every "|": the nick, then Nv and Cd (one character each) and
    // Sl, then Obj, then Atrib; what follows the fourth "|" is ignored. nullopt with fewer than
    // four "|", or fewer than two characters between the first and the second.
    static std::optional<AltPayload> decode(const QString& arguments);
};
