#pragma once

#include "ObjectRecord.h"

#include <QStringList>

#include <array>

// The five slots of an object strip, numbered 1 to 5, each holding one object record of at most
// ten lines. A slot is free while its picture line is empty.
class ObjectTable {
public:
    static constexpr int Slots = 5;
    static constexpr int SlotWidth = 40;

    // The record (its first ten lines; the rest are dropped) into the first free slot: its number,
    // or 0 when every slot is filled and the record is dropped. finalBreak: whether its text ended
    // with a line break, which the editor's text of the record keeps.
    int place(const QStringList& lines, bool finalBreak = true);

    // False for a slot outside 1 to 5.
    bool filled(int slot) const;
    // An empty record for a slot outside 1 to 5.
    const ObjectRecord& record(int slot) const;
    // The record's ten lines, the missing ones empty.
    QStringList tenLines(int slot) const;
    // Whether the record's text ended with a line break; true for a slot outside 1 to 5.
    bool finalBreak(int slot) const;

    // The slot's picture line emptied: the slot is free again, its other lines kept.
    void free(int slot);
    void clear();

    // The slot under a point x pixels from the strip's left edge: x div 40 + 1.
    static int slotAt(int x) { return x / SlotWidth + 1; }

private:
    static bool valid(int slot) { return slot >= 1 && slot <= Slots; }

    std::array<ObjectRecord, Slots> slots_{};
    std::array<bool, Slots> finalBreaks_{true, true, true, true, true};
};
