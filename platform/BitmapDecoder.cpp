#include "BitmapDecoder.h"

#include "InputLimits.h"

#include <QImageReader>

#include <cstdlib>

namespace BitmapDecoder {

Result decodeFile(const QString& path)
{
    Result result;
    QImageReader reader(path, "bmp");
    reader.setAutoDetectImageFormat(false);
    // The size comes from the header alone; nothing of the picture is decoded yet. A picture
    // stored top down declares a negative height.
    const QSize size = reader.size();
    if (!InputLimits::pictureFits(size.width(), size.height())) {
        result.error = QStringLiteral("Imagem BMP inválida: imagem grande demais: %1 x %2 (%3)")
                           .arg(std::abs(qint64(size.width())))
                           .arg(std::abs(qint64(size.height())))
                           .arg(path);
        return result;
    }
    result.image = reader.read();
    if (result.image.isNull())
        result.error = QStringLiteral("Imagem BMP inválida: %1 (%2)").arg(reader.errorString(), path);
    return result;
}

}  // namespace BitmapDecoder
