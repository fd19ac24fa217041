#include "Ipv4Text.h"

namespace Ipv4Text {

std::optional<quint32> parse(QStringView text)
{
    const qsizetype n = text.size();
    if (n < 7 || n > 15)
        return std::nullopt;
    quint32 number = 0;
    qsizetype i = 0;
    for (int group = 0; group < 4; ++group) {
        if (group > 0) {
            if (i >= n || text[i] != u'.')
                return std::nullopt;
            ++i;
        }
        const qsizetype start = i;
        quint32 value = 0;
        // Reading up to four digits lets a fourth digit count as too many. "01" is refused for its
        // leading zero, while a bare "0" is kept.
        while (i < n && i - start < 4 && text[i] >= u'0' && text[i] <= u'9')
            value = value * 10 + (text[i++].unicode() - u'0');
        const qsizetype digits = i - start;
        if (digits == 0 || digits > 3 || value > 255 || (digits > 1 && text[start] == u'0'))
            return std::nullopt;
        number = number << 8 | value;
    }
    if (i != n)
        return std::nullopt;
    return number;
}

QString format(quint32 address)
{
    // Fifteen characters fit the longest form, 255.255.255.255. Hundreds and tens digits are
    // written only when needed, so no group gets a leading zero.
    char16_t text[15];
    int n = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const quint32 group = (address >> shift) & 255;
        if (group >= 100)
            text[n++] = char16_t(u'0' + group / 100);
        if (group >= 10)
            text[n++] = char16_t(u'0' + group / 10 % 10);
        text[n++] = char16_t(u'0' + group % 10);
        if (shift > 0)
            text[n++] = u'.';
    }
    return QString(reinterpret_cast<const QChar*>(text), n);
}

}  // namespace Ipv4Text
