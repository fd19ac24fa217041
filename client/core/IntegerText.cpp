/*
 * Turns texts into 32-bit integers. readInteger takes the hexadecimal path when the text has a
 * prefix and otherwise hands the text to readDecimal. decimal and integer wrap the two readers and
 * throw the shared conversionError when they give nothing.
 */
#include "IntegerText.h"

namespace IntegerText {

namespace {

// 2^32, the first value that no longer fits in 32 bits.
constexpr quint64 Above32Bits = quint64(1) << 32;

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The hexadecimal digits after the prefix: at least one, and no more than 32 bits of value.
std::optional<qint32> readHexDigits(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint64(digit);
        // Checked after each digit, so the 64-bit sum never grows far: "FFFFFFFF" reaches
        // 4294967295 and passes, while "100000000" reaches 2^32 and fails.
        if (value >= Above32Bits)
            return std::nullopt;
    }
    // Going through quint32 keeps the bit pattern: 4294967295 becomes -1.
    return static_cast<qint32>(static_cast<quint32>(value));
}

qsizetype hexPrefixLength(QStringView text)
{
    // The one-character prefixes are checked first; "0x" is not caught by them because it starts
    // with "0". A sign before any prefix sends the text to readDecimal, so "-$10" fails there.
    if (text.startsWith(u'$') || text.startsWith(u'x') || text.startsWith(u'X'))
        return 1;
    if (text.startsWith(u"0x") || text.startsWith(u"0X"))
        return 2;
    return 0;
}

}  // namespace

std::optional<qint32> readDecimal(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    const QStringView digits = (negative || text.startsWith(u'+')) ? text.mid(1) : text;
    if (digits.isEmpty())
        return std::nullopt;
    // The magnitude of -2147483648 is one above the largest positive value.
    const quint64 limit = negative ? quint64(1) << 31 : (quint64(1) << 31) - 1;
    quint64 magnitude = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + quint64(c.unicode() - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    // Negated in 64 bits so that -2147483648 does not overflow before narrowing.
    const qint64 value = negative ? -qint64(magnitude) : qint64(magnitude);
    return static_cast<qint32>(value);
}

std::optional<qint32> readInteger(QStringView text)
{
    const qsizetype prefix = hexPrefixLength(text);
    return prefix > 0 ? readHexDigits(text.mid(prefix)) : readDecimal(text);
}

qint32 decimal(QStringView text)
{
    if (const std::optional<qint32> value = readDecimal(text))
        return *value;
    throw conversionError(text);
}

qint32 integer(QStringView text)
{
    if (const std::optional<qint32> value = readInteger(text))
        return *value;
    throw conversionError(text);
}

EventError conversionError(QStringView text)
{
    return EventError(u'\'' + text.toString() + QStringLiteral("' não é um número inteiro válido"));
}

}  // namespace IntegerText
