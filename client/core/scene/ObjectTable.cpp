/*
 * Holds up to five object records in slots 1 to 5, each with a flag for whether its text ended in
 * a line break. A slot counts as filled by its picture line alone, so free() empties only that
 * line and place() fills the first slot whose picture is empty.
 */
#include "ObjectTable.h"

int ObjectTable::place(const QStringList& lines, bool finalBreak)
{
    for (int slot = 1; slot <= Slots; ++slot) {
        if (!filled(slot)) {
            slots_[static_cast<size_t>(slot - 1)] = ObjectRecord(lines.mid(0, ObjectRecord::LineCount));
            // Lines dropped past the tenth: the tenth was followed by a break.
            finalBreaks_[static_cast<size_t>(slot - 1)] =
                finalBreak || lines.size() > ObjectRecord::LineCount;
            return slot;
        }
    }
    return 0;
}

bool ObjectTable::filled(int slot) const
{
    return valid(slot) && !record(slot).picture().isEmpty();
}

const ObjectRecord& ObjectTable::record(int slot) const
{
    // A single shared empty record answers every slot outside 1 to 5, so callers can read its
    // fields without checking.
    static const ObjectRecord none;
    return valid(slot) ? slots_[static_cast<size_t>(slot - 1)] : none;
}

QStringList ObjectTable::tenLines(int slot) const
{
    QStringList lines = record(slot).lines();
    while (lines.size() < ObjectRecord::LineCount)
        lines << QString();
    return lines;
}

bool ObjectTable::finalBreak(int slot) const
{
    return !valid(slot) || finalBreaks_[static_cast<size_t>(slot - 1)];
}

void ObjectTable::free(int slot)
{
    if (!valid(slot))
        return;
    QStringList lines = tenLines(slot);
    lines[ObjectRecord::Picture].clear();
    // The other nine lines stay until place() overwrites all ten when the slot is filled again.
    slots_[static_cast<size_t>(slot - 1)] = ObjectRecord(lines);
}

void ObjectTable::clear()
{
    slots_.fill(ObjectRecord());
    // Back to true, the same answer finalBreak gives for a slot outside 1 to 5.
    finalBreaks_.fill(true);
}
