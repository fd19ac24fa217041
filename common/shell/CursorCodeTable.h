#pragma once

#include <QChar>
#include <Qt>

#include <optional>

// The mouse cursor of a hot area: a link line's CursorCode ("0" to "7") as the platform's
// standard cursor. Both programs show hot areas with it.
namespace CursorCodeTable {

// The cursor of a code; nullopt for anything but "0" to "7".
std::optional<Qt::CursorShape> shapeOf(QChar code);

// The cursor of a code, the arrow for anything else.
Qt::CursorShape shapeOrArrow(QChar code);

}  // namespace CursorCodeTable
