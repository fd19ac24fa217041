/*
 * Checks that skinRegion makes a window shape from a skin image that covers every pixel except
 * those exactly equal to ColourKey, for both RGB32 and palette images. It also checks that
 * ApplySkinRegion makes a widget frameless, sizes it to the skin and masks it with that region.
 * skinFromRows builds the images from text rows, and regionOf joins the expected rectangles.
 */
#include "SkinRegion.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A small skin drawn as text rows: '.' is a ColourKey pixel, any other character an inside pixel
// of a colour of its own (so runs of different colours still count as one inside run).
QImage skinFromRows(const std::vector<const char*>& rows)
{
    const int height = static_cast<int>(rows.size());
    // The width comes from the first row, so all rows must be the same length; with no rows the
    // image is 0 x 0.
    const int width = height ? static_cast<int>(strlen(rows[0])) : 0;
    QImage skin(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const char c = rows[y][x];
            // A blue of 40 keeps every drawn colour away from magenta, and red c with green 255 -
            // c gives each character a colour of its own.
            skin.setPixel(x, y, c == '.' ? ColourKey : qRgb(c, 255 - c, 40));
        }
    }
    return skin;
}

QRegion regionOf(const std::vector<QRect>& rects)
{
    // Joining the rectangles by union means an empty list gives an empty region.
    QRegion region;
    for (const QRect& r : rects)
        region |= r;
    return region;
}

}  // namespace

TEST(SkinRegion, InsideIsExactlyTheNonColourKeyPixels)
{
    struct Case {
        const char* name;
        std::vector<const char*> rows;
        std::vector<QRect> expected;
    };
    // Worked row: "a.bb..c" gives the runs x=0 width 1, x=2 width 2 and x=6 width 1, each one
    // pixel high.
    const Case cases[] = {
        {"no ColourKey pixel: the full rectangle", {"abc", "cba"}, {QRect(0, 0, 3, 2)}},
        {"a line of ColourKey only adds nothing", {"ab", "..", "ba"}, {QRect(0, 0, 2, 1), QRect(0, 2, 2, 1)}},
        {"one inside pixel between ColourKey pixels", {"..a..", "....."}, {QRect(2, 0, 1, 1)}},
        {"a run reaching the last column ends at the width",
         {"..aaa", ".aaaa"},
         {QRect(2, 0, 3, 1), QRect(1, 1, 4, 1)}},
        {"several runs on one line", {"a.bb..c"}, {QRect(0, 0, 1, 1), QRect(2, 0, 2, 1), QRect(6, 0, 1, 1)}},
        {"all ColourKey: an empty region", {"...", "..."}, {}},
    };
    for (const Case& c : cases) {
        const QImage skin = skinFromRows(c.rows);
        EXPECT_EQ(skinRegion(skin), regionOf(c.expected)) << c.name;
    }
}

TEST(SkinRegion, OnlyTheExactColourKeyIsOutside)
{
    QImage skin(3, 1, QImage::Format_RGB32);
    // Only (255, 0, 255) is outside: one step off in red or green keeps a pixel inside, so the
    // region is x 1 to 2.
    skin.setPixel(0, 0, qRgb(255, 0, 255));
    skin.setPixel(1, 0, qRgb(254, 0, 255));  // nearly magenta is still inside
    skin.setPixel(2, 0, qRgb(255, 1, 255));
    EXPECT_EQ(skinRegion(skin), QRegion(1, 0, 2, 1));
}

TEST(SkinRegion, ReadsAPaletteSkin)
{
    QImage skin(4, 2, QImage::Format_Indexed8);
    // Palette index 0 is the key colour. With (0,0) and (3,1) keyed, row 0 covers x 1 to 3 and row
    // 1 covers x 0 to 2.
    skin.setColorTable({qRgb(255, 0, 255), qRgb(147, 167, 168)});
    skin.fill(1);
    skin.setPixel(0, 0, 0);
    skin.setPixel(3, 1, 0);
    EXPECT_EQ(skinRegion(skin), regionOf({QRect(1, 0, 3, 1), QRect(0, 1, 3, 1)}));
}

TEST(SkinRegion, ApplyShapesABorderlessWindowOfTheSkinsSize)
{
    const QImage skin = skinFromRows({"..aa", "aaaa", "aaa."});
    QWidget form;
    // Starting at 200 x 100 makes the size check show that ApplySkinRegion itself resizes the
    // widget to the 4 x 3 skin.
    form.resize(200, 100);
    ApplySkinRegion(form, skin);
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.size(), QSize(4, 3));
    EXPECT_EQ(form.mask(), skinRegion(skin));
}
