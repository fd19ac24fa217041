/*
 * Turns the game registers into their comma-closed decimal list and reads it back as texts, at
 * most GameRegisters::Count of them.
 */
#include "RgtPayload.h"

#include "GameRegisters.h"

RgtPayload RgtPayload::of(const GameRegisters& registers)
{
    RgtPayload rgt;
    rgt.values.reserve(GameRegisters::Count);
    // The registers are asked for from index 1, so register 1 comes first.
    for (int index = 1; index <= GameRegisters::Count; ++index)
        rgt.values.append(QString::number(registers.value(index)));
    return rgt;
}

QString RgtPayload::encode() const
{
    QString text;
    text.reserve(values.size() * 7);
    for (const QString& value : values)
        text += value + u',';
    return text;
}

RgtPayload RgtPayload::decode(const QString& payload)
{
    RgtPayload rgt;
    qsizetype start = 0;
    // "5,-2,7" gives "5" and "-2"; the "7" lacks its comma and is dropped.
    for (qsizetype comma = payload.indexOf(u','); comma >= 0 && rgt.values.size() < GameRegisters::Count;
         comma = payload.indexOf(u',', start)) {
        rgt.values.append(payload.mid(start, comma - start));
        start = comma + 1;
    }
    return rgt;
}
