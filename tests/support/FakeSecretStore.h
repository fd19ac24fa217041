#pragma once

#include "SecretStore.h"

// Protects a password by a marker and base64, no key: enough for tests of what the store is
// asked to protect. The real store has tests of its own.
class FakeSecretStore final : public SecretStore {
public:
    static constexpr QLatin1StringView Marker{"@teste:"};

    QString protect(const QString& password) const override;
    std::optional<QString> open(const QString& line) const override;
};
