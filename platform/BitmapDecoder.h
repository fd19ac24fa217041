#pragma once

#include <QImage>
#include <QString>

// Reads BMP pictures within the bounds of InputLimits: a header that declares more pixels than
// PicturePixels (or a side longer than PictureSide) is refused before any memory is taken for
// the picture. Any fault of the data comes back as an error text.
namespace BitmapDecoder {

struct Result {
    QImage image;   // as the file holds it; null on failure
    QString error;  // readable text on failure

    bool ok() const { return !image.isNull(); }
};

// The file is read as BMP whatever its name or content says.
Result decodeFile(const QString& path);

}  // namespace BitmapDecoder
