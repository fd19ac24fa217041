/*
 * Packs a local date and time into one 32-bit value.
 */
#include "PackedTime.h"

namespace PackedTime {

qint32 of(const QDateTime& localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    const qint64 packed = (qint64(date.year()) - 1980) * (qint64(1) << 25) +
                          qint64(date.month()) * (1 << 21) + qint64(date.day()) * (1 << 16) +
                          qint64(time.hour()) * (1 << 11) + qint64(time.minute()) * (1 << 5) +
                          time.second() / 2;
    // For example, 2000-01-01 00:00:00 packs as 20 x 2^25 + 2^21 + 2^16 = 673251328; from 2044 on
    // the top bit is set and the result is negative.
    return static_cast<qint32>(static_cast<quint32>(static_cast<quint64>(packed)));
}

}  // namespace PackedTime
