/*
 * Encodes the nicks as CR LF lines fitted to one lsj datagram, and decodes by splitting the lines.
 */
#include "LsjPayload.h"

#include "FittedList.h"
#include "LineFile.h"
#include "MessageCode.h"

QString LsjPayload::encode() const
{
    FittedList list(MessageCode::Lsj);
    for (const QString& nick : nicks)
        list.add(nick + QStringLiteral("\r\n"));
    return list.finish();
}

LsjPayload LsjPayload::decode(const QString& payload)
{
    return LsjPayload{LineFile::splitLines(payload)};
}
