/*
 * Turns a row's fields into a registry line, a PlayerRecord, or an Atrib with one field changed.
 */
#include "RegistryRow.h"

#include "Atrib.h"

QString RegistryRow::line() const
{
    QString text;
    // Each field is preceded by a comma and one more ends the line: nick "ana" with the defaults
    // gives ",ana,pw,,0,hall,!,,<atrib>,01/01/2099,".
    for (const QString* field : {&nick, &password, &ip, &level, &place, &condition, &objects, &atrib, &vida})
        text += u',' + *field;
    return text + u',';
}

PlayerRecord RegistryRow::record() const
{
    return PlayerRecord{QString(), nick, password, ip, level, place, condition, objects, atrib, vida};
}

QString RegistryRow::atribWithMask(const QString& mask)
{
    // Only the mask changes; every other Atrib field stays the new player's.
    Atrib fields = Atrib::decode(Atrib::NewPlayerAtrib);
    fields.mask = mask;
    return fields.encode();
}
