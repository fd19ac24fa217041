#pragma once

#include <QString>

// ttj: the number of registered players, in decimal.
struct TtjPayload {
    // As received; the client shows it unchanged.
    QString count;

    bool operator==(const TtjPayload&) const = default;

    static TtjPayload of(int players) { return TtjPayload{QString::number(players)}; }

    QString encode() const { return count; }
    static TtjPayload decode(const QString& payload) { return TtjPayload{payload}; }
};
