/*
 * Formats and parses the fixed date and time texts, building the time and the day stamp character
 * by character.
 */
#include "DateText.h"

#include <QStringList>

namespace DateText {

QString shortDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

std::optional<QDate> parseShortDate(const QString& text)
{
    const QStringList parts = text.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    int values[3] = {};
    const int maxDigits[3] = {2, 2, 4};
    for (int i = 0; i < 3; ++i) {
        const QString& part = parts[i];
        if (part.isEmpty() || part.size() > maxDigits[i])
            return std::nullopt;
        for (const QChar c : part) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        values[i] = part.toInt();
    }
    // The year must have exactly four digits, while the day and the month may have one or two.
    if (parts[2].size() != 4)
        return std::nullopt;
    const QDate date(values[2], values[1], values[0]);
    // QDate refuses a day or month out of range, such as day 31 in a 30-day month.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString longTime(const QTime& time)
{
    // Written by hand: the day log takes the time of every datagram.
    if (!time.isValid())
        return QString();
    const int parts[3] = {time.hour(), time.minute(), time.second()};
    // Starts as eight colons; the loop overwrites positions 0-1, 3-4 and 6-7 with the two digits
    // of each part, leaving colons at 2 and 5.
    QString text(8, u':');
    for (int i = 0; i < 3; ++i) {
        text[3 * i] = QChar(u'0' + parts[i] / 10);
        text[3 * i + 1] = QChar(u'0' + parts[i] % 10);
    }
    return text;
}

QString dayStamp(const QDate& date)
{
    QString stamp = shortDate(date);
    // Positions 2 and 5 hold the slashes of dd/MM/yyyy.
    stamp[2] = u'-';
    stamp[5] = u'-';
    return stamp;
}

}  // namespace DateText
