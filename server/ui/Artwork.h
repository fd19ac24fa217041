#pragma once

#include <QImage>
#include <QString>

// The window's pictures, drawn at build time and carried inside the program. A picture that is
// missing gives a plain stand-in of the size the layout needs, so the window still opens.
namespace Artwork {

// "skin.bmp", "Bt0a.bmp", "btSair.bmp", "Lzoff.bmp", "welcome-logo.png" ...
QImage image(const QString& name, QSize fallbackSize);

}  // namespace Artwork
