/*
 * Loads a named picture from the program's embedded ":/art/" resources, or gives a flat-coloured
 * RGB32 image of fallbackSize when that picture is absent.
 */
#include "Artwork.h"

#include <QColor>

namespace Artwork {

QImage image(const QString& name, QSize fallbackSize)
{
    QImage picture(QStringLiteral(":/art/") + name);
    if (!picture.isNull())
        return picture;
    QImage standIn(fallbackSize, QImage::Format_RGB32);
    standIn.fill(QColor(147, 167, 168));
    return standIn;
}

}  // namespace Artwork
