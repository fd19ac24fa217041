/*
 * Checks the sign and digits itself before toInt, so blanks and other characters are refused, and
 * toInt's ok flag then refuses values beyond 32 bits.
 */
#include "DecimalNumber.h"

#include <QString>  // QStringView::toInt is defined there

namespace DecimalNumber {

std::optional<qint32> read(QStringView text)
{
    qsizetype i = (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) ? 1 : 0;
    // Empty text or a lone sign leaves no digit to read.
    if (i == text.size())
        return std::nullopt;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint32 value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

}  // namespace DecimalNumber
