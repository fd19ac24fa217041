#pragma once

#include <QDateTime>

// A file time packed as the FreshnessList compares it: the local date and time as an MS-DOS date
// and time, (year - 1980) x 2^25 + month x 2^21 + day x 2^16 + hour x 2^11 + minute x 2^5 +
// seconds / 2, computed in 64 bits and taken as a signed 32-bit integer (wrapping).
namespace PackedTime {

qint32 of(const QDateTime& localTime);

}  // namespace PackedTime
