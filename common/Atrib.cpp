/*
 * Turns an Atrib to and from its colon-separated text: encode joins the fields, decode cuts them
 * back by walking the colons, and photoName reads only the first field.
 */
#include "Atrib.h"

QString Atrib::encode() const
{
    QString text = photo + u':' + mask;
    for (const QString& attribute : attributes)
        text += u':' + attribute;
    return text;
}

Atrib Atrib::decode(const QString& text)
{
    Atrib atrib;
    // The appended colon makes the last field end at a colon too; e.g. "p:m" becomes "p:m:",
    // giving photo "p", mask "m" and six empty attributes.
    const QString cut = text + u':';
    qsizetype start = 0;
    for (int field = 0; field < FieldCount; ++field) {
        const qsizetype colon = cut.indexOf(u':', start);
        if (colon < 0)
            break;
        const QString value = cut.mid(start, colon - start);
        if (field == PhotoField)
            atrib.photo = value;
        else if (field == MaskField)
            atrib.mask = value;
        else
            atrib.attributes[static_cast<size_t>(field - FirstAttributeField)] = value;
        start = colon + 1;
    }
    return atrib;
}

QString Atrib::photoName(const QString& text)
{
    const qsizetype colon = text.indexOf(u':');
    return colon < 0 ? QString() : text.left(colon);
}
