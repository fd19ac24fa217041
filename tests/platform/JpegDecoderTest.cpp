#include "InputLimits.h"
#include "JpegDecoder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace {

// Makes a JPEG at test time with libjpeg itself, so no picture is kept in the repository.
// pixel(x, y) gives the sample bytes of one pixel (components of the colour space).
QByteArray makeJpeg(int width, int height, J_COLOR_SPACE space, int components,
                    const std::function<std::vector<JSAMPLE>(int, int)>& pixel)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(size_t(width * components));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto samples = pixel(x, y);
            std::copy(samples.begin(), samples.end(), row.begin() + x * components);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// Red on the left half, blue on the right.
QByteArray redBlue(int width, int height)
{
    return makeJpeg(width, height, JCS_RGB, 3, [width](int x, int) {
        return x < width / 2 ? std::vector<JSAMPLE>{255, 0, 0} : std::vector<JSAMPLE>{0, 0, 255};
    });
}

void expectNear(QRgb pixel, int r, int g, int b)
{
    EXPECT_NEAR(qRed(pixel), r, 12);
    EXPECT_NEAR(qGreen(pixel), g, 12);
    EXPECT_NEAR(qBlue(pixel), b, 12);
}

TEST(JpegDecoder, DecodesColourPicturesToRgb32OfTheRightSize)
{
    const auto result = JpegDecoder::decode(redBlue(37, 23));

    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.image.size(), QSize(37, 23));
    EXPECT_EQ(result.image.format(), QImage::Format_RGB32);
    const auto* line = reinterpret_cast<const QRgb*>(result.image.constScanLine(11));
    expectNear(line[2], 255, 0, 0);
    expectNear(line[34], 0, 0, 255);
    EXPECT_EQ(qAlpha(line[2]), 255);  // stored, not only implied by the format
}

TEST(JpegDecoder, DecodesGreyAndCmykPictures)
{
    const auto grey = JpegDecoder::decode(
        makeJpeg(16, 8, JCS_GRAYSCALE, 1, [](int, int) { return std::vector<JSAMPLE>{128}; }));
    ASSERT_TRUE(grey.ok()) << grey.error.toStdString();
    EXPECT_EQ(grey.image.size(), QSize(16, 8));
    expectNear(grey.image.pixel(3, 3), 128, 128, 128);

    // Stored inverted, as print tools write them: full cyan ink, nothing else, is a cyan pixel.
    const auto cmyk = JpegDecoder::decode(makeJpeg(16, 8, JCS_CMYK, 4, [](int, int) {
        return std::vector<JSAMPLE>{0, 255, 255, 255};
    }));
    ASSERT_TRUE(cmyk.ok()) << cmyk.error.toStdString();
    EXPECT_EQ(cmyk.image.size(), QSize(16, 8));
    expectNear(cmyk.image.pixel(3, 3), 0, 255, 255);
}

// The markers of a small JPEG up to and with its scan header, the frame header claiming
// width x height: all a decoder reads before it takes memory for the picture, and no pixel.
QByteArray headerOnly(int width, int height)
{
    QByteArray bytes = redBlue(16, 16);
    const qsizetype frame = bytes.indexOf("\xff\xc0");
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xff);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xff);
    const qsizetype scan = bytes.indexOf("\xff\xda");
    const int scanHeader = (uchar(bytes[scan + 2]) << 8) | uchar(bytes[scan + 3]);
    return bytes.left(scan + 2 + scanHeader);
}

TEST(JpegDecoder, AHeaderThatDeclaresMorePixelsThanTheBoundIsNotDecoded)
{
    const struct {
        const char* name;
        int width, height;
        bool tooLarge;
    } cases[] = {
        {"4096 x 4096, the bound", 4096, 4096, false},
        {"4097 x 4096", 4097, 4096, true},
        {"a wide strip within the bound", 16384, 1024, false},
        {"a wide strip past it", 16384, 1025, true},
        {"a side past the longest", 16385, 1, true},
        {"60000 x 60000", 60000, 60000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = JpegDecoder::decode(headerOnly(c.width, c.height));
        EXPECT_FALSE(result.ok());
        // Within the bound the decoder goes on and finds the data missing.
        EXPECT_EQ(result.error.contains("grande demais"), c.tooLarge) << result.error.toStdString();
    }
}

TEST(JpegDecoder, AFileLargerThanADownloadMayBeIsNotRead)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("enorme.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(redBlue(8, 8));
    ASSERT_TRUE(file.resize(InputLimits::DownloadBytes + 1));  // sparse: nothing is written
    file.close();
    const auto result = JpegDecoder::decodeFile(file.fileName());
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains("grande demais")) << result.error.toStdString();
}

TEST(JpegDecoder, DecodesFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sala.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(redBlue(502, 237));
    file.close();

    const auto result = JpegDecoder::decodeFile(path);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.image.size(), QSize(502, 237));

    const auto missing = JpegDecoder::decodeFile(dir.filePath("nada.jpg"));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error.contains("nada.jpg"));
}

TEST(JpegDecoder, BadDataGivesAnErrorAndNoPicture)
{
    const QByteArray good = redBlue(64, 48);
    // A header that claims 60000 x 60000 pixels (the frame header's height and width fields).
    QByteArray huge = good;
    const qsizetype frame = huge.indexOf("\xff\xc0");
    ASSERT_GT(frame, 0);
    huge.replace(frame + 5, 4, QByteArray("\xea\x60\xea\x60", 4));

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"text file", "Isto não é uma imagem.\r\nSegunda linha.\r\n"},
        {"header only", good.left(20)},
        {"truncated", good.left(good.size() / 2)},
        {"cut just before the end marker", good.left(good.size() - 2)},
        {"huge size", huge},
        {"garbage after the start marker", QByteArray("\xff\xd8\xff") + QByteArray(300, '\x55')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = JpegDecoder::decode(c.bytes);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.image.isNull());
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("Imagem JPEG inválida")))
            << result.error.toStdString();
    }
}

}  // namespace
