#pragma once

#include <QString>

// bip: one digit naming a client sound, directly followed by the text to show.
struct BipPayload {
    // The digit as text: the client converts it and reports what is no number.
    QString sound;
    QString text;

    bool operator==(const BipPayload&) const = default;

    QString encode() const { return sound + text; }
    // The 1st character and the rest; both empty for an empty payload.
    static BipPayload decode(const QString& payload) { return BipPayload{payload.left(1), payload.mid(1)}; }

    // To a mail recipient who is online.
    static BipPayload mailArrived()
    {
        return BipPayload{QStringLiteral("9"), QStringLiteral("Você tem um e-mail")};
    }
};
