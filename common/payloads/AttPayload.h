#pragma once

#include <QString>

#include <optional>

// att: one digit naming the Atrib field that changes, directly followed by its new value.
struct AttPayload {
    int field = 0;
    QString value;

    bool operator==(const AttPayload&) const = default;

    QString encode() const;
    // nullopt when the payload does not begin with a digit "0" to "9".
    static std::optional<AttPayload> decode(const QString& payload);
};
