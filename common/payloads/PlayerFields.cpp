/*
 * Writes the shared player record and reads it back field by field, reporting where any trailing
 * text starts.
 */
#include "PlayerFields.h"

QString PlayerFields::encode() const
{
    return Nv + Cd + Sl + u'|' + Obj + u'|' + Atrib + u'|';
}

PlayerFields PlayerFields::decode(const QString& payload, qsizetype* rest)
{
    PlayerFields fields;
    fields.Nv = payload.left(1);
    fields.Cd = payload.mid(1, 1);
    qsizetype start = 2;
    for (QString* field : {&fields.Sl, &fields.Obj, &fields.Atrib}) {
        // A payload that ends early leaves the remaining fields empty; "1a" gives empty Sl, Obj
        // and Atrib, and rest 2.
        if (start >= payload.size()) {
            start = payload.size();
            break;
        }
        const qsizetype bar = payload.indexOf(u'|', start);
        if (bar < 0) {
            *field = payload.mid(start);
            start = payload.size();
            break;
        }
        *field = payload.mid(start, bar - start);
        start = bar + 1;
    }
    if (rest)
        *rest = start;
    return fields;
}
