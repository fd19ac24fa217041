/*
 * Makes a page caption in the form's font, bold when asked, always in navy, through the shared
 * caption helper.
 */
#include "PageStyle.h"

#include "Fonts.h"
#include "UiStyle.h"

#include <QLabel>

namespace PageStyle {

QLabel* caption(QWidget* page, const QString& text, int x, int y, bool bold)
{
    QFont font = Fonts::formFont();
    font.setBold(bold);
    return UiStyle::caption(page, text, x, y, font, Navy);
}

}  // namespace PageStyle
