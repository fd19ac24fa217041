#pragma once

#include "InputLimits.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes JPEG pictures with libjpeg. Any fault of the data (not a JPEG, truncated, corrupt,
// empty) comes back as an error text; it never ends the program.
namespace JpegDecoder {

// Larger pictures are refused before any memory is taken for them: a bad header must not make
// the program ask for gigabytes.
inline constexpr int MaxSide = InputLimits::PictureSide;
inline constexpr qint64 MaxPixels = InputLimits::PicturePixels;

struct Result {
    QImage image;   // Format_RGB32; null on failure
    QString error;  // readable text on failure

    bool ok() const { return !image.isNull(); }
};

Result decode(const QByteArray& bytes);
// A file longer than a download may be (InputLimits::DownloadBytes) is refused unread.
Result decodeFile(const QString& path);

}  // namespace JpegDecoder
