// Bitmap pictures as the client gets them from a game's web folder (object pictures, link
// pictures, photos): any bytes give a picture or none, never an end of the program, and never a
// picture larger than the reader's allocation limit lets through. The limit is 8 MB here rather
// than the 256 of the client: a header of a few bytes may ask for any size, and filling hundreds
// of megabytes took most of the fuzzing time, while a whole scene (502 x 237) takes half a
// megabyte.
#include "FuzzInput.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QImageReader::setAllocationLimit(8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = FuzzInput::bytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    const QImage picture = reader.read();
    if (!picture.isNull() && picture.sizeInBytes() > qsizetype(QImageReader::allocationLimit()) * 1024 * 1024)
        std::abort();
    // The scene draws bitmaps with the magenta of the ColourKey see-through.
    if (!picture.isNull() && picture.width() * picture.height() <= 4096) {
        const QImage mask = picture.createMaskFromColor(0xFFFF00FF, Qt::MaskOutColor);
        if (mask.size() != picture.size())
            std::abort();
    }
    return 0;
}
