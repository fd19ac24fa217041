#pragma once

#include "EventError.h"

#include <QString>
#include <QStringView>

#include <optional>

// The client's reading of whole numbers in texts from the server and from scripts. A text that is
// no number fails with one error for the whole client: "'x' não é um número inteiro válido".
namespace IntegerText {

// An optional "-" or "+" and decimal digits, within -2147483648 to 2147483647. Nothing else, not
// even a blank, is allowed around it.
std::optional<qint32> readDecimal(QStringView text);

// A decimal as above, or "$", "x", "X", "0x" or "0X" and hexadecimal digits with no sign, at most
// 0xFFFFFFFF, read as a 32-bit pattern: "$FFFFFFFF" is -1. Leading zeros are allowed in both.
std::optional<qint32> readInteger(QStringView text);

// As above, throwing conversionError(text) when the text is no number.
qint32 decimal(QStringView text);
qint32 integer(QStringView text);

// The error that ends an event whose number field is not a number.
EventError conversionError(QStringView text);

}  // namespace IntegerText
