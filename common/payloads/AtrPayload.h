#pragma once

#include <QString>

#include <optional>

// atr, both ways: a register index, ",", its value; both decimal texts.
struct AtrPayload {
    QString index;
    QString value;

    bool operator==(const AtrPayload&) const = default;

    QString encode() const { return index + u',' + value; }
    // The index up to the first ",", the value after it; nullopt without a ",". The numbers are
    // the receiver's to convert.
    static std::optional<AtrPayload> decode(const QString& payload);
};
