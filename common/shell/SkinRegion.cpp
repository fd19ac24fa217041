/*
 * Turns a skin into the window's shape: each scan line is split into runs of like pixels, inside
 * runs become one-pixel-high rectangles, and ApplySkinRegion masks a frameless window with the
 * union.
 */
#include "SkinRegion.h"

#include <QWidget>

QRegion skinRegion(const QImage& skin)
{
    // Reading indexed or packed pixels alike is simplest through one 32-bit copy of the skin.
    const QImage pixels = skin.convertToFormat(QImage::Format_RGB32);
    const int width = pixels.width();
    QRegion window;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        QRegion row;
        int x0 = 0;
        while (x0 < width) {
            const bool inside = isInsideSkin(line[x0]);
            int x1 = x0 + 1;
            // The run grows while pixels stay on its first pixel's side; inside, inside, key gives
            // a run of two.
            while (x1 < width && isInsideSkin(line[x1]) == inside)
                ++x1;
            if (inside)
                row |= QRect(x0, y, x1 - x0, 1);
            x0 = x1;
        }
        window |= row;
    }
    return window;
}

void ApplySkinRegion(QWidget& form, const QImage& skin)
{
    form.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    form.setFixedSize(skin.size());
    form.setMask(skinRegion(skin));
}
