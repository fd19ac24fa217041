/*
 * Loads preview pictures chosen by the lower-cased file suffix: JPEG through JpegDecoder, BMP
 * through QImage, and anything else, including an empty path, as a null image. withColourKeyClear
 * converts a picture to ARGB32 and makes its ColourKey pixels transparent.
 */
#include "EditorPicture.h"

#include "JpegDecoder.h"
#include "SkinRegion.h"

#include <QFileInfo>

namespace EditorPicture {

namespace {

QString extension(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

}  // namespace

bool isBitmap(const QString& path)
{
    return extension(path) == QLatin1String("bmp");
}

QImage load(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString type = extension(path);
    if (type == QLatin1String("jpg") || type == QLatin1String("jpeg"))
        return JpegDecoder::decodeFile(path).image;
    if (type == QLatin1String("bmp"))
        return QImage(path, "BMP");
    return {};
}

QImage withColourKeyClear(const QImage& picture)
{
    QImage clear = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
        for (int x = 0; x < clear.width(); ++x) {
            // The mask compares the colour without its alpha; writing 0 leaves the pixel
            // transparent black.
            if ((line[x] & 0xFFFFFF) == ColourKey)
                line[x] = 0;
        }
    }
    return clear;
}

}  // namespace EditorPicture
