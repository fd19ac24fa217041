#pragma once

#include <QString>

// Protects the passwords that a settings file stores. Core code holds this interface;
// SodiumSecretStore is the real one.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // One line of text holding the protected password, with a marker.
    virtual QString protect(const QString& password) const = 0;

    // The password back. A line that is not a protected value (an older file written in clear)
    // reads back unchanged, as the password itself.
    virtual QString unprotect(const QString& line) const = 0;
};
