/*
 * Maps the layout's font names onto Liberation fonts and builds pixel-sized fonts for the windows
 * and their artwork.
 */
#include "Fonts.h"

namespace Fonts {

void installSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont font(const QString& family, int pixels, bool bold)
{
    QFont f(family);
    // Pixel size, not point size, keeps the text the same height whatever the screen's resolution.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont formFont()
{
    return font(QStringLiteral("MS Sans Serif"), 11);
}

}  // namespace Fonts
