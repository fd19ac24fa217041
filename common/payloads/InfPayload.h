#pragma once

#include "PlayerFields.h"

#include <QLatin1StringView>
#include <QString>

// inf: a player's data for the player page, Nv Cd Sl "|" Obj "|" Atrib "|", then to the end the
// player's password, or HiddenPassword for an asker who may not see it.
struct InfPayload {
    static constexpr QLatin1StringView HiddenPassword{"******"};
    // The client keeps at most this many characters of the password.
    static constexpr int PasswordLength = 50;

    PlayerFields player;
    QString password;

    bool operator==(const InfPayload&) const = default;

    QString encode() const;
    // The password is what follows the third "|", at most PasswordLength characters; empty when
    // there is no third "|".
    static InfPayload decode(const QString& payload);
};
