#pragma once

#include "SecretStore.h"

#include <QString>

// Protects stored passwords with a key that belongs to the user: libsodium secretbox under a
// per-user key file (mode 0600) in the user's config folder, created on first use. The key file
// is made durably before the first value sealed with it is handed out; a key file that exists but
// is shorter than a key (empty, or cut short by a crash) opens nothing, as a missing one, and the
// next protection makes a new key in its place. A file that holds a key is never replaced.
class SodiumSecretStore final : public SecretStore {
public:
    // keyFile empty: the default per-user key file.
    explicit SodiumSecretStore(const QString& keyFile = QString());

    QString protect(const QString& password) const override;
    std::optional<QString> open(const QString& line) const override;

    static QString defaultKeyFile();

private:
    QString keyFile_;
};
