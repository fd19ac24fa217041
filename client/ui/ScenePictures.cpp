/*
 * Loads scene pictures and copies them onto a 32-bit canvas with clipping. Opaque copies take
 * every pixel, and transparent ones skip pixels whose colour equals ColourKey. loadBitmap forces
 * every pixel opaque so that alpha can never hide one. seeThrough instead makes key-coloured
 * pixels fully transparent in a pixmap. slotPicture sets a picture on a square slot filled with
 * the key.
 */
#include "ScenePictures.h"

#include "BitmapDecoder.h"
#include "JpegDecoder.h"
#include "ObjectTable.h"

#include <algorithm>

namespace ScenePictures {

namespace {

// Copies the part of picture that falls on canvas, pixel by pixel through take(canvas, source).
template <typename Take>
void copyClipped(QImage& canvas, qint32 x, qint32 y, const QImage& picture, Take take)
{
    // Converts only when needed, so every source row can be read directly as QRgb values.
    const QImage source = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    // Bounds are worked out in 64 bits so that x plus the width cannot overflow. For example, x =
    // -10 with a 30-wide picture copies canvas columns 0 to 19 from picture columns 10 to 29.
    const qint64 left = std::max<qint64>(0, x);
    const qint64 top = std::max<qint64>(0, y);
    const qint64 right = std::min<qint64>(canvas.width(), qint64(x) + source.width());
    const qint64 bottom = std::min<qint64>(canvas.height(), qint64(y) + source.height());
    for (qint64 row = top; row < bottom; ++row) {
        auto* to = reinterpret_cast<QRgb*>(canvas.scanLine(int(row)));
        // row - y stays inside the picture because top and bottom were clipped to both the canvas
        // and the picture.
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(int(row - y)));
        for (qint64 column = left; column < right; ++column)
            take(to[column], from[column - x]);
    }
}

}  // namespace

QImage loadJpeg(const QString& path)
{
    return JpegDecoder::decodeFile(path).image;
}

QImage loadBitmap(const QString& path)
{
    QImage image = BitmapDecoder::decodeFile(path).image;
    if (image.isNull())
        return image;
    // The colour of each pixel counts, never its alpha.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < image.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < image.width(); ++column)
            line[column] |= 0xFF000000u;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

void DrawTransparent(QImage& canvas, qint16 x, qint16 y, const QImage& picture)
{
    copyClipped(canvas, x, y, picture, [](QRgb& to, QRgb from) {
        // Only the 24 colour bits are compared, so the key matches whatever alpha the source
        // carries.
        if ((from & 0xFFFFFFu) != ColourKey)
            to = from | 0xFF000000u;
    });
}

void drawOpaque(QImage& canvas, qint32 x, qint32 y, const QImage& picture)
{
    copyClipped(canvas, x, y, picture, [](QRgb& to, QRgb from) { to = from | 0xFF000000u; });
}

QPixmap seeThrough(const QImage& picture)
{
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < keyed.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(row));
        for (int column = 0; column < keyed.width(); ++column) {
            if ((line[column] & 0xFFFFFFu) == ColourKey)
                line[column] = 0;
        }
    }
    return QPixmap::fromImage(keyed);
}

QImage slotPicture(const QImage& picture)
{
    QImage slot(ObjectTable::SlotWidth, ObjectTable::SlotWidth, QImage::Format_RGB32);
    // Filling with the key first means that, when the slot is later drawn transparent, the part a
    // smaller picture does not cover shows nothing.
    slot.fill(QColor::fromRgb(ColourKey));
    drawOpaque(slot, 0, 0, picture);
    return slot;
}

}  // namespace ScenePictures
