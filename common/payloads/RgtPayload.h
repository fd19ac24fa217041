#pragma once

#include <QString>
#include <QStringList>

class GameRegisters;

// rgt: the 50 game registers in order, each a signed decimal followed by ",".
struct RgtPayload {
    // Register 1 first, as texts: the receiver converts them and reports what is no number.
    QStringList values;

    bool operator==(const RgtPayload&) const = default;

    static RgtPayload of(const GameRegisters& registers);

    QString encode() const;
    // The values closed by ",", at most 50: a value without its "," and those after the 50th are
    // not read.
    static RgtPayload decode(const QString& payload);
};
