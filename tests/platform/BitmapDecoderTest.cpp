#include "BitmapDecoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// A 24-bit BMP: file header, info header claiming width x height (negative: stored top down),
// then the given pixel rows, bottom row first, each padded to four bytes.
QByteArray bitmap(qint32 width, qint32 height, const QByteArray& pixels = {})
{
    QByteArray bytes(54, '\0');
    auto put32 = [&bytes](int at, qint32 value) { qToLittleEndian(value, bytes.data() + at); };
    auto put16 = [&bytes](int at, qint16 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, qint32(54 + pixels.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    put16(26, 1);
    put16(28, 24);
    put32(34, qint32(pixels.size()));
    return bytes + pixels;
}

class BitmapDecoderTest : public testing::Test {
protected:
    QString file(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("p%1.bmp").arg(++count));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    int count = 0;
};

TEST_F(BitmapDecoderTest, ReadsABitmapWhateverItsName)
{
    // 2 x 1: a blue pixel, then a red one (stored B, G, R), padded to 8 bytes.
    const QByteArray row("\xff\x00\x00\x00\x00\xff\x00\x00", 8);
    const QString path = file(bitmap(2, 1, row));
    const QString renamed = dir.filePath("foto.jpg");
    ASSERT_TRUE(QFile::rename(path, renamed));

    const auto result = BitmapDecoder::decodeFile(renamed);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.image.size(), QSize(2, 1));
    EXPECT_EQ(result.image.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(result.image.pixel(1, 0) & 0xFFFFFF, 0xFF0000u);

    const auto missing = BitmapDecoder::decodeFile(dir.filePath("nada.bmp"));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error.contains("nada.bmp")) << missing.error.toStdString();
}

TEST_F(BitmapDecoderTest, AHeaderThatDeclaresMorePixelsThanTheBoundIsNotDecoded)
{
    // Header-only files: nothing but the 54 bytes of the two headers.
    const struct {
        const char* name;
        qint32 width, height;
        bool tooLarge;
    } cases[] = {
        {"4096 x 4096, the bound", 4096, 4096, false},
        {"4097 x 4096", 4097, 4096, true},
        {"stored top down, past the bound", 5000, -5000, true},
        {"a side past the longest", 16385, 1, true},
        {"16384 x 16384, each side the longest", 16384, 16384, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = BitmapDecoder::decodeFile(file(bitmap(c.width, c.height)));
        EXPECT_FALSE(result.ok());
        // Within the bound the reader goes on and finds the pixels missing.
        EXPECT_EQ(result.error.contains("grande demais"), c.tooLarge) << result.error.toStdString();
    }
}

}  // namespace
