#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The game's 50 shared registers, signed 16-bit, addressed 1 to 50. One set for the whole game,
// in memory only: all 0 at start, never saved.
class GameRegisters {
public:
    static constexpr int Count = 50;

    static bool validIndex(int index) { return index >= 1 && index <= Count; }

    // 0 for an index outside 1 to 50.
    qint16 value(int index) const;

    // Stores the low 16 bits of value, read as a signed number (32768 becomes -32768). An index
    // outside 1 to 50 changes nothing.
    void set(int index, qint32 value);

    void reset() { values_.fill(0); }

    // The rgt payload: the 50 values from index 1, each as a signed decimal followed by ",".
    QString payload() const;

private:
    std::array<qint16, Count> values_{};
};
