#pragma once

#include <QString>

#include <optional>
#include <utility>

// The cut that the server's two-part arguments share (crj, wav, pvt, eml, nva).
namespace BarSplit {

// The text before the first "|" and everything after it, further "|" included; nullopt when the
// text holds none.
inline std::optional<std::pair<QString, QString>> atFirst(const QString& text)
{
    const qsizetype bar = text.indexOf(u'|');
    if (bar < 0)
        return std::nullopt;
    return std::pair{text.left(bar), text.mid(bar + 1)};
}

}  // namespace BarSplit
