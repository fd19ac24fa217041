#pragma once

#include <QString>

#include <optional>

// crj: the nick of the player to create, "|", the password.
struct CrjPayload {
    // The server keeps at most this many characters of the password.
    static constexpr int PasswordLength = 50;

    QString nick;
    QString password;

    bool operator==(const CrjPayload&) const = default;

    QString encode() const { return nick + u'|' + password; }
    // As the server reads it: the nick up to the first "|", the password after it (further "|"
    // included), at most PasswordLength characters; nullopt without a "|".
    static std::optional<CrjPayload> decode(const QString& arguments);
};
