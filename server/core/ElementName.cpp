#include "ElementName.h"

#include "MailBox.h"

#include <QDate>

namespace ElementName {

namespace {

// A day stamp of any day, as the day log and the registry backups are named: dd-mm-yyyy.
bool isDayStamp(const QString& text)
{
    if (text.size() != 10)
        return false;
    return QDate::fromString(text, QStringLiteral("dd-MM-yyyy")).isValid();
}

}  // namespace

bool allows(const QString& name)
{
    return MailBox::isPlainFileName(name) && !isReserved(name);
}

bool isReserved(const QString& name)
{
    static const QString ownFiles[] = {QStringLiteral("cadastro"), QStringLiteral("posições"),
                                       QStringLiteral("ações"), QStringLiteral("objetos")};
    for (const QString& own : ownFiles) {
        if (name.compare(own, Qt::CaseInsensitive) == 0)
            return true;
    }
    if (isDayStamp(name))
        return true;
    return name.startsWith(QLatin1String("cad "), Qt::CaseInsensitive) && isDayStamp(name.mid(4));
}

}  // namespace ElementName
