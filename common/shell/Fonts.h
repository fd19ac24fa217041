#pragma once

#include <QFont>
#include <QString>

// The fonts the windows and their drawn artwork use, by the face names of the layout.
namespace Fonts {

// Maps the layout's font faces ("Arial", "Courier New", "MS Sans Serif") onto installed fonts
// with the same metrics. Run once at start.
void installSubstitutes();

// A face at a height in pixels.
QFont font(const QString& family, int pixels, bool bold = false);

// A window's own font: MS Sans Serif, 11 pixels.
QFont formFont();

}  // namespace Fonts
