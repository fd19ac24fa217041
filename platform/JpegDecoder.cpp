#include "JpegDecoder.h"

#include <QFile>

#include <algorithm>

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// libjpeg's own error handler prints and calls exit(); this one jumps back to decodeInto() with
// the message instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void failWithMessage(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings are not printed. A file that ends before its end marker is an error (a download cut
// short), not a picture padded with grey; other warnings (stray bytes between markers) are common
// in real files and leave the picture whole.
void onMessage(j_common_ptr cinfo, int level)
{
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        failWithMessage(cinfo);
}

void quiet(j_common_ptr) {}

// CMYK pictures come from print tools, which store the four channels inverted (255 is no ink);
// that is how they are read whatever their markers say.
void cmykToRgb32(const JSAMPLE* cmyk, int width, QRgb* out)
{
    for (int x = 0; x < width; ++x, cmyk += 4) {
        const int k = cmyk[3];
        out[x] = qRgb(cmyk[0] * k / 255, cmyk[1] * k / 255, cmyk[2] * k / 255);
    }
}

// Only plain data lives in this frame, so the long jump back skips no destructor; the picture is
// the caller's object. message receives the error text when false is returned.
bool decodeInto(const unsigned char* data, unsigned long size, QImage* image, char* message)
{
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = failWithMessage;
    errors.base.emit_message = onMessage;
    errors.base.output_message = quiet;
    errors.message[0] = '\0';

    if (setjmp(errors.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        jpeg_destroy_decompress(&cinfo);
        *image = QImage();
        return false;
    }

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    if (cmyk)
        cinfo.out_color_space = JCS_CMYK;
    else
        // QImage's RGB32 is 0xffRRGGBB in native order: B, G, R, 255 in memory on little-endian.
        cinfo.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

    if (!InputLimits::pictureFits(cinfo.image_width, cinfo.image_height)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "imagem grande demais: %u x %u", cinfo.image_width,
                      cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    jpeg_start_decompress(&cinfo);
    *image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    if (image->isNull()) {
        std::snprintf(message, JMSG_LENGTH_MAX, "memória insuficiente para %u x %u", cinfo.output_width,
                      cinfo.output_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    // Freed with the decompressor, also after a long jump.
    JSAMPARRAY cmykRow = cmyk ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                           JPOOL_IMAGE, cinfo.output_width * 4, 1)
                              : nullptr;
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        auto* line = reinterpret_cast<QRgb*>(image->scanLine(y));
        if (cmyk) {
            jpeg_read_scanlines(&cinfo, cmykRow, 1);
            cmykToRgb32(cmykRow[0], int(cinfo.output_width), line);
        } else {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(line);
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

namespace JpegDecoder {

Result decode(const QByteArray& bytes)
{
    Result result;
    char message[JMSG_LENGTH_MAX] = {};
    if (bytes.isEmpty()) {
        result.error = QStringLiteral("Imagem JPEG inválida: arquivo vazio");
        return result;
    }
    if (!decodeInto(reinterpret_cast<const unsigned char*>(bytes.constData()),
                    static_cast<unsigned long>(bytes.size()), &result.image, message)) {
        result.image = QImage();
        result.error = QStringLiteral("Imagem JPEG inválida: %1").arg(QString::fromUtf8(message));
    }
    return result;
}

Result decodeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Result result;
        result.error = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString());
        return result;
    }
    // Read with a bound, not only by the size the file reports: a device or a pipe has none.
    const qint64 limit = InputLimits::DownloadBytes + 1;
    const QByteArray bytes = file.read(file.isSequential() ? limit : std::min(file.size() + 1, limit));
    if (bytes.size() > InputLimits::DownloadBytes) {
        Result result;
        result.error = QStringLiteral("Imagem JPEG inválida: arquivo grande demais (%1)").arg(path);
        return result;
    }
    Result result = decode(bytes);
    if (!result.ok())
        result.error = QStringLiteral("%1 (%2)").arg(result.error, path);
    return result;
}

}  // namespace JpegDecoder
