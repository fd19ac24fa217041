/*
 * Builds the who list of photo and nick entries within one datagram and reads it back character by
 * character.
 */
#include "WhoPayload.h"

#include "FittedList.h"
#include "Frames.h"
#include "MessageCode.h"

QString WhoPayload::encode() const
{
    FittedList list(MessageCode::Who, Frames::ListTerminator);
    for (const Entry& entry : entries)
        list.add(entry.photo + u',' + entry.nick + u'|');
    return list.finish();
}

WhoPayload WhoPayload::decode(const QString& payload)
{
    WhoPayload who;
    QString photo;
    qsizetype start = 0;
    for (qsizetype i = 0; i < payload.size(); ++i) {
        if (payload[i] == u',') {
            photo = payload.mid(start, i - start);
            start = i + 1;
        } else if (payload[i] == u'|') {
            who.entries.push_back({photo, payload.mid(start, i - start)});
            // Clearing here keeps an entry without its own comma from taking the previous entry's
            // photo.
            photo.clear();
            start = i + 1;
        }
    }
    return who;
}
