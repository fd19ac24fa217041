/*
 * Grabs the window and clears to transparent every pixel outside its mask, or outside its
 * rectangle when it has no mask.
 */
#include "WindowScreenshot.h"

#include <QRegion>
#include <QWidget>

QImage windowScreenshot(QWidget& form)
{
    QImage shot = form.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRegion inside = form.mask().isEmpty() ? QRegion(form.rect()) : form.mask();
    for (int y = 0; y < shot.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shot.scanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            if (!inside.contains(QPoint(x, y)))
                line[x] = 0;
        }
    }
    return shot;
}
