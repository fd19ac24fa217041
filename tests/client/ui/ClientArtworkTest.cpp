/*
 * Checks the client's bundled pictures and sounds against the sizes and places in SkinLayout.
 * Bitmaps are read either straight from the ":/client/" resources or through ClientArtwork::image.
 * Their sizes, formats, key colour, lamp colours, sprite faces and permission cells are then
 * tested pixel by pixel. A flood fill from the border proves that the skin's key pixels form no
 * holes inside the window shape. Sounds come from ClientArtwork::sound by index, and their WAV
 * headers are read field by field as little-endian integers.
 */
#include "ClientArtwork.h"
#include "ClientSounds.h"
#include "SkinLayout.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace L = SkinLayout;

namespace {

constexpr QRgb Key = 0xFFFF00FF;

QImage picture(const QString& name)
{
    return ClientArtwork::image(name, QSize(1, 1));
}

QRgb at(const QImage& image, QPoint point)
{
    // Forces full alpha so that pixels compare on colour alone against Key and the expected
    // colours.
    return image.pixel(point) | 0xFF000000;
}

// Walks a's width and height, so b is expected to be the same size; each call here passes two
// faces or two pictures of one kind.
int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

QImage face(const QImage& sprite, int x)
{
    return sprite.copy(QRect(QPoint(x, 0), L::SpriteFace));
}

struct Sized {
    const char* name;
    QSize size;
};

// Every bundled bitmap paired with the size SkinLayout expects for it.
const Sized Pictures[] = {
    {"skin.bmp", L::Skin},           {"Bt0a.bmp", L::SmallButton},  {"Bt0b.bmp", L::SmallButton},
    {"Sb1.bmp", L::BarButton},       {"Sbb.bmp", L::BarButton},     {"L0.bmp", L::Lamp},
    {"L1.bmp", L::Lamp},             {"L2.bmp", L::Lamp},           {"Mago0.bmp", L::Portrait},
    {"Mago1.bmp", L::Portrait},      {"Mago2.bmp", L::Portrait},    {"Mago3.bmp", L::Portrait},
    {"Img10.bmp", L::PermissionBitmap}, {"Bs1.bmp", L::SpritePicture}, {"Bs2.bmp", L::SpritePicture},
    {"Bs3.bmp", L::SpritePicture},   {"K7.bmp", L::SpritePicture},  {"Menu.bmp", L::SpritePicture},
    {"News.bmp", L::SpritePicture},  {"Email.bmp", L::SpritePicture},
};

}  // namespace

TEST(ClientArtwork, EveryPictureIsCarriedAtItsSizeIn256Colours)
{
    for (const Sized& p : Pictures) {
        SCOPED_TRACE(p.name);
        // Loads straight from the resources rather than through ClientArtwork, so a missing file
        // shows up as a null image.
        QImage image(QStringLiteral(":/client/") + QLatin1String(p.name));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), p.size);
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        EXPECT_LE(image.colorCount(), 256);
    }
}

TEST(ClientArtwork, AMissingPictureGivesAStandInOfTheAskedSize)
{
    // The name is not among the bundled pictures; the result must still have the asked 19×19 size
    // and the skin colour at its centre (9, 9).
    const QImage standIn = ClientArtwork::image(QStringLiteral("nenhum.bmp"), QSize(19, 19));
    EXPECT_EQ(standIn.size(), QSize(19, 19));
    EXPECT_EQ(at(standIn, {9, 9}), L::SkinColour);
}

TEST(ClientArtwork, SkinGivesThePanelColourAndIsCutToShapeByTheKey)
{
    const QImage skin = picture("skin.bmp");
    ASSERT_EQ(skin.size(), L::Skin);
    EXPECT_EQ(at(skin, L::SkinColourPixel), qRgb(232, 224, 200));
    const int r = skin.width() - 1;
    const int b = skin.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
        EXPECT_EQ(at(skin, corner), Key) << corner.x() << "," << corner.y();

    // The notebooks take the skin colour from one pixel: the whole panel under them is that colour.
    for (const QRect panel : {L::Abook, L::Abook1})
        for (int y = panel.top(); y <= panel.bottom(); ++y)
            for (int x = panel.left(); x <= panel.right(); ++x)
                ASSERT_EQ(at(skin, {x, y}), L::SkinColour) << x << "," << y;
}

TEST(ClientArtwork, EveryControlOfTheSkinLiesInsideTheWindowShape)
{
    const QImage skin = picture("skin.bmp");
    // Panels, small buttons and sprite buttons are gathered as Place values so that one loop
    // checks them all.
    std::vector<L::Place> places(L::Panels.begin(), L::Panels.end());
    places.insert(places.end(), L::SmallButtons.begin(), L::SmallButtons.end());
    places.insert(places.end(), L::SpriteButtons.begin(), L::SpriteButtons.end());
    for (const L::Place& place : places) {
        SCOPED_TRACE(place.name);
        // Containment is asserted first, so the scan below never reads outside the skin.
        ASSERT_TRUE(skin.rect().contains(place.rect));
        int keyed = 0;
        for (int y = place.rect.top(); y <= place.rect.bottom(); ++y)
            for (int x = place.rect.left(); x <= place.rect.right(); ++x)
                keyed += at(skin, {x, y}) == Key;
        EXPECT_EQ(keyed, 0);
    }
}

TEST(ClientArtwork, TheKeyLiesOnlyOutsideTheShapeWithNoHolesInside)
{
    // Every key pixel is reached from the skin's border through key pixels: the window has no
    // see-through holes.
    const QImage skin = picture("skin.bmp");
    const int w = skin.width();
    const int h = skin.height();
    // One flag per pixel, indexed y * w + x, marking key pixels reached from the border.
    std::vector<char> seen(static_cast<size_t>(w * h), 0);
    std::vector<QPoint> todo;
    // Every border pixel is a seed; seeds that are not key are dropped when popped.
    for (int x = 0; x < w; ++x)
        todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, h - 1)});
    for (int y = 0; y < h; ++y)
        todo.insert(todo.end(), {QPoint(0, y), QPoint(w - 1, y)});
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        // Neighbours pushed past an edge are discarded here instead of being checked before the
        // push.
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        char& mark = seen[static_cast<size_t>(p.y() * w + p.x())];
        // The fill spreads only through unseen key pixels, so it stops at the window shape.
        if (mark || at(skin, p) != Key)
            continue;
        mark = 1;
        todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    int outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool key = at(skin, {x, y}) == Key;
            outside += key;
            // A key pixel that was never reached would be a see-through hole inside the shape.
            ASSERT_EQ(key, seen[static_cast<size_t>(y * w + x)] != 0) << "key hole at " << x << "," << y;
        }
    EXPECT_GT(outside, 0);
    // Key pixels must stay under 2% of the skin; a 400×300 skin would allow at most 2399.
    EXPECT_LT(outside, w * h / 50);  // the corners and notches only
}

TEST(ClientArtwork, LampsShowUnlitRedAndCyanAtTheirCentres)
{
    // Integer halves, so a 13×13 lamp is sampled at (6, 6).
    const QPoint centre(L::Lamp.width() / 2, L::Lamp.height() / 2);
    const QColor unlit = picture("L0.bmp").pixelColor(centre);
    EXPECT_LT(unlit.red(), 100);
    EXPECT_LT(unlit.green(), 100);
    EXPECT_LT(unlit.blue(), 100);
    const QColor red = picture("L1.bmp").pixelColor(centre);
    EXPECT_GE(red.red(), 200);
    EXPECT_LE(red.green(), 80);
    EXPECT_LE(red.blue(), 80);
    const QColor cyan = picture("L2.bmp").pixelColor(centre);
    EXPECT_LE(cyan.red(), 80);
    EXPECT_GE(cyan.green(), 200);
    EXPECT_GE(cyan.blue(), 200);
}

TEST(ClientArtwork, SpriteButtonsHaveThreeDistinctFacesAndSignsOfTheirOwn)
{
    // Thresholds are fractions of a face's area; a 400-pixel face needs over 80 differing pixels
    // between its own faces, and over 20 against each earlier button's rest face.
    const int facePixels = L::SpriteFace.width() * L::SpriteFace.height();
    std::vector<QImage> rests;
    for (const auto& button : L::SpriteButtons) {
        SCOPED_TRACE(button.name);
        const QImage sprite = picture(QLatin1String(button.name) + QStringLiteral(".bmp"));
        const QImage rest = face(sprite, 0);
        const QImage sunk = face(sprite, L::SpriteSunkX);
        const QImage lit = face(sprite, L::SpriteLitX);
        EXPECT_GT(differingPixels(rest, sunk), facePixels / 5);
        EXPECT_GT(differingPixels(rest, lit), facePixels / 5);
        EXPECT_GT(differingPixels(sunk, lit), facePixels / 5);
        // Each rest face is compared with the rest faces of all earlier buttons, so no two buttons
        // share a sign.
        for (const QImage& other : rests)
            EXPECT_GT(differingPixels(rest, other), facePixels / 20);
        rests.push_back(rest);
    }
}

TEST(ClientArtwork, PressedFacesAndPortraitsDifferFromOneAnother)
{
    EXPECT_GT(differingPixels(picture("Bt0a.bmp"), picture("Bt0b.bmp")), 50);
    EXPECT_GT(differingPixels(picture("Sb1.bmp"), picture("Sbb.bmp")), 30);
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            const QImage first = picture(QStringLiteral("Mago%1.bmp").arg(a));
            const QImage second = picture(QStringLiteral("Mago%1.bmp").arg(b));
            // Each pair of portraits must differ in more than 81 * 86 / 3 = 2322 pixels.
            EXPECT_GT(differingPixels(first, second), 81 * 86 / 3) << a << " and " << b;
        }
}

TEST(ClientArtwork, PermissionBitmapHoldsTenEmptyCellsAndTheMark)
{
    const QImage bitmap = picture("Img10.bmp");
    // Pixel (1, 1) lies inside the first cell and sets the colour that every cell must have.
    const QRgb background = at(bitmap, {1, 1});
    // Cells repeat every 9 px; cell n spans x from 9n − 8 to 9n − 2 and y from 1 to 7, so cell 1
    // covers x 1–7 and cell 10 covers x 82–88.
    for (int position = 1; position <= 10; ++position)
        for (int y = 1; y < 8; ++y)
            for (int x = 9 * position - 8; x < 9 * position - 1; ++x)
                ASSERT_EQ(at(bitmap, {x, y}), background) << "cell " << position;
    int marked = 0;
    // The 7×7 area at x 90–96 holds the mark, which must differ from the background in 8 to 30 of
    // its 49 pixels.
    for (int y = 1; y < 8; ++y)
        for (int x = 90; x < 97; ++x)
            marked += at(bitmap, {x, y}) != background;
    EXPECT_GE(marked, 8);
    EXPECT_LE(marked, 30);
    // The cells stand apart from the page: their edges are not the cell colour.
    EXPECT_NE(at(bitmap, {0, 1}), background);
    EXPECT_NE(at(bitmap, {1, 0}), background);
}

namespace {

quint32 le32(const QByteArray& b, int at)
{
    // No bounds check; each call site reads only after wav.size() > 44 has been asserted.
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 le16(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

}  // namespace

TEST(ClientArtwork, TenSoundsAreShortPcmClipsAt11025HzStereo)
{
    std::vector<QByteArray> seen;
    ASSERT_EQ(ClientArtwork::sounds().size(), ClientSounds::Count);
    for (int i = 0; i < ClientSounds::Count; ++i) {
        SCOPED_TRACE(ClientSounds::Names[i]);
        const QByteArray wav = ClientArtwork::sound(i);
        ASSERT_GT(wav.size(), 44);
        EXPECT_EQ(wav.left(4), "RIFF");
        // The RIFF size counts everything after its own 8 bytes.
        EXPECT_EQ(le32(wav, 4), static_cast<quint32>(wav.size() - 8));
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(le32(wav, 16), 16u);
        EXPECT_EQ(le16(wav, 20), 1);  // PCM
        // Two channels at 11025 Hz and 16 bits, so a frame is 4 bytes and the byte rate is 44100.
        EXPECT_EQ(le16(wav, 22), 2);
        EXPECT_EQ(le32(wav, 24), 11025u);
        EXPECT_EQ(le32(wav, 28), 11025u * 4);
        EXPECT_EQ(le16(wav, 32), 4);
        EXPECT_EQ(le16(wav, 34), 16);
        EXPECT_EQ(wav.mid(36, 4), "data");
        const quint32 bytes = le32(wav, 40);
        // The data chunk must fill the file exactly, so every frame read below lies inside the
        // array.
        ASSERT_EQ(bytes, static_cast<quint32>(wav.size() - 44));
        // Four bytes per frame; 8820 data bytes give 2205 frames, which is 0.2 s.
        const int frames = static_cast<int>(bytes / 4);
        EXPECT_GE(frames, 11025 / 100);   // at least 10 ms
        EXPECT_LE(frames, 11025 * 3 / 2);  // at most 1.5 s
        // Heard clearly, never clipped, and starting and ending in silence (no click).
        int peak = 0;
        for (int f = 0; f < frames; ++f) {
            // Left sample at 44 + 4f and right at 46 + 4f; requiring equal samples makes each clip
            // mono carried in stereo.
            const auto left = static_cast<qint16>(le16(wav, 44 + 4 * f));
            const auto right = static_cast<qint16>(le16(wav, 46 + 4 * f));
            EXPECT_EQ(left, right);
            peak = std::max(peak, std::abs(static_cast<int>(left)));
        }
        EXPECT_GT(peak, 12000);
        EXPECT_LT(peak, 32000);
        // Only the left samples of the first and last frames are checked for near-silence.
        EXPECT_LT(std::abs(static_cast<qint16>(le16(wav, 44))), 500);
        EXPECT_LT(std::abs(static_cast<qint16>(le16(wav, 44 + 4 * (frames - 1)))), 500);
        for (const QByteArray& other : seen)
            EXPECT_NE(wav, other);
        seen.push_back(wav);
    }
    // An index past the end or below zero yields an empty array rather than a clip.
    EXPECT_TRUE(ClientArtwork::sound(ClientSounds::Count).isEmpty());
    EXPECT_TRUE(ClientArtwork::sound(-1).isEmpty());
}
