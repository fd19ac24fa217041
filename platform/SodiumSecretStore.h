#pragma once

#include "SecretStore.h"

#include <QString>

// Protects stored passwords with a key that belongs to the user: libsodium secretbox under a
// per-user key file (mode 0600) in the user's config folder, created on first use.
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
