/*
 * Adds list entries only while they fit the datagram's payload room.
 */
#include "FittedList.h"

#include "Frames.h"

// The room excludes the terminator, which finish always appends.
FittedList::FittedList(QLatin1StringView code, QLatin1StringView terminator)
    : terminator_(terminator), room_(Frames::payloadRoom(code) - terminator.size())
{
}

void FittedList::add(const QString& entry)
{
    if (text_.size() + entry.size() <= room_)
        text_ += entry;
}
