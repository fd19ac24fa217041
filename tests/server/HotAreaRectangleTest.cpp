/*
 * Tests HotAreaRectangle, built from the first four fields of a link line (left, top, right,
 * bottom) and kept inside a 501 by 236 scene. Parsing cuts and moves a rectangle that does not
 * fit, move and resize stop at the scene's edges, and the handle sits 7 pixels in from the
 * bottom-right corner. rewrite puts the new coordinates back into the first 16 columns and keeps
 * the rest of the line.
 */
#include "HotAreaRectangle.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Expected geometry as shown; width is right minus left, so "060 080 140 215" shows 80 wide and
// 135 high.
struct Shown {
    int left, top, width, height;
};

void expectShown(const HotAreaRectangle& r, const Shown& s, const char* what)
{
    EXPECT_EQ(r.left(), s.left) << what;
    EXPECT_EQ(r.top(), s.top) << what;
    EXPECT_EQ(r.width(), s.width) << what;
    EXPECT_EQ(r.height(), s.height) << what;
    EXPECT_EQ(r.handle(), QPoint(s.left + s.width - 7, s.top + s.height - 7)) << what;
}

// Falls back to a default rectangle so that the other checks still run after a parse failure has
// been recorded.
HotAreaRectangle shown(const char* line)
{
    const std::optional<HotAreaRectangle> r = HotAreaRectangle::fromLinkLine(QString::fromUtf8(line));
    EXPECT_TRUE(r) << line;
    return r.value_or(HotAreaRectangle());
}

}  // namespace

TEST(HotAreaRectangle, ALinkLineIsShownInsideTheScene)
{
    struct Case {
        const char* line;
        Shown shown;
    };
    const Case cases[] = {
        {"000 000 010 010 0 1 ir-para", {0, 0, 10, 10}},
        {"060 080 140 215 3 2 biblioteca * Biblioteca", {60, 80, 80, 135}},
        {"491 226 501 236 0 1 a", {491, 226, 10, 10}},  // on the scene's last pixels
        {"000 000 501 236 0 1 a", {0, 0, 501, 236}},
        // Typed lines that do not fit: cut to the scene, then moved into it.
        {"000 000 999 999 0 1 a", {0, 0, 501, 236}},
        {"600 300 610 310 0 1 a", {491, 226, 10, 10}},
        {"-05 -09 005 001 0 1 a", {0, 0, 10, 10}},
        {"100 100 050 050 0 1 a", {100, 100, 0, 0}},  // right edge left of the left edge
        {"495 000 520 010", {476, 0, 25, 10}},
    };
    for (const Case& c : cases) {
        const HotAreaRectangle r = shown(c.line);
        expectShown(r, c.shown, c.line);
        // Every accepted line, however it was typed, ends up within the 501 by 236 scene.
        EXPECT_LE(r.left() + r.width(), 501);
        EXPECT_LE(r.top() + r.height(), 236);
    }
    // Rejected: a non-digit in a coordinate, fewer than four coordinates, or an empty line; four
    // coordinates with nothing after them are enough.
    for (const char* line : {"0a0 000 010 010 0 1 x", "000 000 010", "", "000 000 010 01x 0 1 x"})
        EXPECT_FALSE(HotAreaRectangle::fromLinkLine(QString::fromUtf8(line))) << line;
}

TEST(HotAreaRectangle, AMoveFollowsTheMouseAndStopsAtTheSceneEdges)
{
    const QString line = "000 000 010 010 0 1 ir-para";
    struct Case {
        int dx, dy;
        Shown shown;
        const char* rewritten;
    };
    const Case cases[] = {
        {600, 0, {491, 0, 10, 10}, "491 000 501 010 0 1 ir-para"},
        {0, 600, {0, 226, 10, 10}, "000 226 010 236 0 1 ir-para"},
        {-20, -20, {0, 0, 10, 10}, "000 000 010 010 0 1 ir-para"},
        {7, 45, {7, 45, 10, 10}, "007 045 017 055 0 1 ir-para"},
    };
    for (const Case& c : cases) {
        HotAreaRectangle r = shown(line.toUtf8().constData());
        r.move(c.dx, c.dy);
        expectShown(r, c.shown, c.rewritten);
        EXPECT_EQ(r.rewrite(line), c.rewritten);
    }

    // The press point stays: every move of a drag is measured from it.
    HotAreaRectangle r = shown("100 100 150 150 0 1 a");
    r.move(5, 0);
    r.move(5, 0);
    // Two moves of 5 from 100 leave left at 110.
    EXPECT_EQ(r.left(), 110);
}

TEST(HotAreaRectangle, TheHandleResizesAndJumpsPastTheLeftAndTopEdges)
{
    struct Case {
        int handleX, handleY;  // where the handle is pulled to
        int width, height;
        QPoint handle;
    };
    // The rectangle's left and top edges at 100; the handle starts at (143, 143).
    const Case cases[] = {
        {93, 143, 0, 50, {93, 143}},      {95, 143, 2, 50, {95, 143}},      {92, 143, 14, 50, {107, 143}},
        {10, 143, 14, 50, {107, 143}},    {143, 93, 50, 0, {143, 93}},      {143, 92, 50, 14, {143, 107}},
        {494, 229, 401, 136, {494, 229}}, {600, 236, 401, 136, {494, 229}},  // the right edge at 501, the
                                                                             // bottom at 236
    };
    // The handle starts at 100 + 50 - 7 = 143. Pulling it to 93 gives width 0, but 92 would give
    // -1, so the width jumps to 14 and the handle to 107. Past 494 the right edge stays at 501,
    // giving width 401.
    for (const Case& c : cases) {
        HotAreaRectangle r = shown("100 100 150 150 0 1 a");
        // resize takes the handle's offset from its starting point, not its new position.
        r.resize(c.handleX - 143, c.handleY - 143);
        EXPECT_EQ(r.left(), 100);
        EXPECT_EQ(r.top(), 100);
        EXPECT_EQ(r.width(), c.width) << c.handleX << "," << c.handleY;
        EXPECT_EQ(r.height(), c.height) << c.handleX << "," << c.handleY;
        EXPECT_EQ(r.handle(), c.handle) << c.handleX << "," << c.handleY;
    }
}

TEST(HotAreaRectangle, ARewriteKeepsTheLineFromColumn17)
{
    const QString rest = "3 2 praça porta.bmp " + QString(110, u'x');
    const QString line = "010 020 030 040 " + rest;
    // 16 columns of coordinates plus 130 more characters.
    ASSERT_EQ(line.size(), 146);
    HotAreaRectangle r = shown(line.toUtf8().constData());
    r.move(1, 2);
    EXPECT_EQ(r.rewrite(line), "011 022 031 042 " + rest);

    const QString longLine = "000 000 010 010 " + QString(114, u'h');  // 130 characters
    EXPECT_EQ(shown(longLine.toUtf8().constData()).rewrite(longLine).mid(16), longLine.mid(16));
    // Column 16 becomes a blank; a short line keeps nothing after it.
    EXPECT_EQ(shown("000 000 010 010").rewrite("000 000 010 010"), "000 000 010 010 ");
    // Whatever stands in column 16, here an "x", is replaced by a blank.
    EXPECT_EQ(shown("000 000 010 010x3 1 a").rewrite("000 000 010 010x3 1 a"), "000 000 010 010 3 1 a");
}
