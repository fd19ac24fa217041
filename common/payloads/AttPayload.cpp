/*
 * Reads and writes att as one leading digit for the field number, the rest as value.
 */
#include "AttPayload.h"

QString AttPayload::encode() const
{
    return QChar(u'0' + field) + value;
}

std::optional<AttPayload> AttPayload::decode(const QString& payload)
{
    if (payload.isEmpty() || payload[0] < u'0' || payload[0] > u'9')
        return std::nullopt;
    // "3abc" gives field 3 and value "abc".
    return AttPayload{payload[0].unicode() - u'0', payload.mid(1)};
}
