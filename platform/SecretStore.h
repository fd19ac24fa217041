#pragma once

#include <QString>

#include <optional>

// Protects the passwords that a settings file stores. Core code holds this interface;
// SodiumSecretStore is the real one.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // One line of text holding the protected password, with a marker.
    virtual QString protect(const QString& password) const = 0;

    // The password back. A line that is not a protected value (an older file written in clear)
    // reads back unchanged, as the password itself. Nothing for a protected value that this user's
    // key cannot open (the key file is gone, or the file came from another account): such a line
    // is neither a password to send nor one to protect again, and the file keeps it as it stands.
    virtual std::optional<QString> open(const QString& line) const = 0;

    // open(), a line that cannot be opened read back as it stands.
    QString unprotect(const QString& line) const { return open(line).value_or(line); }
};
