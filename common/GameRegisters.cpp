/*
 * Keeps the registers in a zero-based array behind the 1-based index, and writes them out as the
 * rgt payload.
 */
#include "GameRegisters.h"

qint16 GameRegisters::value(int index) const
{
    return validIndex(index) ? values_[static_cast<size_t>(index - 1)] : qint16(0);
}

void GameRegisters::set(int index, qint32 value)
{
    if (!validIndex(index))
        return;
    // Masking keeps the low 16 bits, so 70000 becomes 4464 and 65535 becomes -1.
    values_[static_cast<size_t>(index - 1)] = static_cast<qint16>(static_cast<quint16>(value & 0xFFFF));
}

QString GameRegisters::payload() const
{
    QString text;
    text.reserve(Count * 7);
    for (const qint16 v : values_) {
        text += QString::number(v);
        text += u',';
    }
    return text;
}
