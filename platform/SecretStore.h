#pragma once

#include <QString>

// Protects stored passwords with a key that belongs to the user: libsodium secretbox under a
// per-user key file (mode 0600) in the user's config folder, created on first use.
class SecretStore {
public:
    // keyFile empty: the default per-user key file.
    explicit SecretStore(const QString& keyFile = QString());

    // One line of text holding the protected password, with a marker.
    QString protect(const QString& password) const;

    // The password back. A line that is not a protected value (an older file written in clear)
    // reads back unchanged, as the password itself.
    QString unprotect(const QString& line) const;

    static QString defaultKeyFile();

private:
    QString keyFile_;
};
