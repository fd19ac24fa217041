// Every picture of the client's artwork on one sheet in build/screenshots, to be looked at: the
// dressed skin, then each face, lamp, portrait and the permission bitmap enlarged.
#include "ClientArtwork.h"
#include "SkinLayout.h"

#include <QDir>
#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

namespace L = SkinLayout;

namespace {

// Key colour of the skin bitmap: any skin pixel with this colour, whatever its alpha, is made
// transparent before drawing, so the dark backdrop shows through where the skin is cut away.
constexpr QRgb ArtSheetKey = 0xFFFF00FF;

// Asks for the picture with a 1×1 asked size; ClientArtworkTest shows that this size only shapes
// the image given for a name the artwork does not hold.
QImage sheetPicture(const QString& name)
{
    return ClientArtwork::image(name, QSize(1, 1));
}

}  // namespace

namespace {

// The skin as the window will show it: its controls' faces at their places, the lamp lit, the
// gauge half full, the labels written.
QImage dressedSkin()
{
    QImage shown(L::Skin, QImage::Format_ARGB32);
    shown.fill(QColor(40, 44, 52));
    // Converted to ARGB32 so that setPixel(x, y, 0) writes a fully transparent pixel; in an
    // indexed image 0 would be a palette index.
    QImage skin = sheetPicture("skin.bmp").convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x)
            if ((skin.pixel(x, y) | 0xFF000000) == ArtSheetKey)
                skin.setPixel(x, y, 0);
    QPainter p(&shown);
    p.drawImage(0, 0, skin);
    for (const auto& button : L::SmallButtons)
        p.drawImage(button.rect.topLeft(),
                    sheetPicture(button.name == QLatin1String("Bt4") ? "Bt0b.bmp" : "Bt0a.bmp"));
    for (const auto& button : L::SpriteButtons) {
        const QImage sprite = sheetPicture(QLatin1String(button.name) + QStringLiteral(".bmp"));
        const int faceX = button.name == QLatin1String("Bs2") ? L::SpriteLitX : 0;
        // A sprite picture holds its faces side by side; SpriteFace cuts one out. Bs2 shows the
        // face at SpriteLitX, and the others show the face at x 0.
        p.drawImage(button.rect.topLeft(), sprite, QRect(QPoint(faceX, 0), L::SpriteFace));
    }
    p.drawImage(L::Luz1.topLeft(), sheetPicture("L2.bmp"));
    p.fillRect(L::Shp1, QColor(128, 0, 0));
    p.fillRect(L::G1, QColor(128, 64, 0));
    // The dark gauge colour fills all of G1, then the bright colour covers its left half; a G1 100
    // px wide gets 50 bright px.
    p.fillRect(QRect(L::G1.topLeft(), QSize(L::G1.width() / 2, L::G1.height())), QColor(255, 144, 0));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(L::Label1, QStringLiteral("3.0"));
    p.drawText(L::Label43, QStringLiteral("d"));
    p.drawText(L::Label10, QStringLiteral("Jogador"));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(128, 0, 0));
    p.drawText(L::Stk, QStringLiteral("Status..."));
    return shown;
}

}  // namespace

TEST(ClientArtwork, SavesACompositeOfEveryPicture)
{
    const int zoom = 3;
    // The sheet is as wide as the skin and 480 px taller, leaving rows below the skin for the
    // enlarged pictures.
    QImage sheet(L::Skin.width(), L::Skin.height() + 480, QImage::Format_ARGB32);
    sheet.fill(QColor(40, 44, 52));
    QPainter p(&sheet);
    p.drawImage(0, 0, dressedSkin());
    // Draws the image scaled by its own zoom argument, which shadows the outer one, and returns
    // the x of the next picture after a 12 px gap; a 30 px picture at x 12 with zoom 3 gives 12 +
    // 90 + 12 = 114.
    auto big = [&p](int x, int y, const QImage& image, int zoom) {
        p.drawImage(QRect(x, y, image.width() * zoom, image.height() * zoom), image);
        return x + image.width() * zoom + 12;
    };
    int y = L::Skin.height() + 12;
    int x = 12;
    for (int rank = 0; rank < 4; ++rank)
        x = big(x, y, sheetPicture(QStringLiteral("Mago%1.bmp").arg(rank)), 2);
    // Portraits are drawn at zoom 2, so their row is twice the portrait height, plus the gap.
    y += L::Portrait.height() * 2 + 12;
    x = 12;
    for (const auto& button : L::SpriteButtons) {
        // Starts a new row when the next enlarged sprite would run past the sheet's right edge.
        if (x + L::SpritePicture.width() * zoom > sheet.width()) {
            x = 12;
            y += L::SpritePicture.height() * zoom + 8;
        }
        x = big(x, y, sheetPicture(QLatin1String(button.name) + QStringLiteral(".bmp")), zoom);
    }
    // The two small button faces continue the sprite row with no wrap check.
    x = big(x, y, sheetPicture("Bt0a.bmp"), zoom);
    x = big(x, y, sheetPicture("Bt0b.bmp"), zoom);
    y += L::SpritePicture.height() * zoom + 8;
    x = 12;
    for (const char* name : {"Sb1.bmp", "Sbb.bmp", "L0.bmp", "L1.bmp", "L2.bmp", "Img10.bmp"})
        x = big(x, y, sheetPicture(name), zoom);
    // The painter must end before the sheet is saved.
    p.end();

    const QString folder = QStringLiteral(TALEWYN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(sheet.save(folder + QStringLiteral("/client-art.png")));
}
