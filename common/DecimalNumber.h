#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

// Whole numbers as the protocol and the content files write them.
namespace DecimalNumber {

// An optional "-" or "+", then decimal digits and nothing else (no blanks), within 32 bits;
// nullopt for any other text, the empty one included.
std::optional<qint32> read(QStringView text);

}  // namespace DecimalNumber
