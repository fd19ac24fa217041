/*
 * Builds and reads the online list, whose entries are level, condition and nick closed by a bar,
 * fitted to one lst datagram.
 */
#include "LstPayload.h"

#include "FittedList.h"
#include "Frames.h"
#include "MessageCode.h"

QString LstPayload::encode() const
{
    FittedList list(MessageCode::Lst, Frames::ListTerminator);
    for (const Entry& entry : entries)
        list.add(entry.Nv + entry.Cd + entry.Nick + u'|');
    return list.finish();
}

LstPayload LstPayload::decode(const QString& payload)
{
    LstPayload lst;
    qsizetype start = 0;
    // Each bar closes one token; text after the last bar, such as the "..." terminator, is never
    // read.
    for (qsizetype bar = payload.indexOf(u'|'); bar >= 0; bar = payload.indexOf(u'|', start)) {
        const QStringView token = QStringView(payload).mid(start, bar - start);
        lst.entries.push_back(
            {token.left(1).toString(), token.mid(1, 1).toString(), token.mid(2).toString()});
        start = bar + 1;
    }
    return lst;
}
