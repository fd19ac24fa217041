/*
 * Generates the demo's artwork and one sound and writes them under the given folder. generate
 * calls one function per file: five scene painters, each a fresh 502 x 237 picture built from
 * shared helpers such as sky, stars, moon, sea, planks, door, plaque and sconce; small pictures
 * drawn on canvas and passed through flattenOnKey; two charts from DemoChart; a synthesised bell;
 * and four player photos, each saved at two sizes. Every random detail comes from a Dice seeded
 * with a fixed number, so repeated runs place each star, ripple and book the same way. Where one
 * Dice serves several steps, adding or removing a draw shifts everything after it.
 */
#include "DemoArt.h"

#include "DemoChart.h"
#include "Fonts.h"
#include "Paint.h"
#include "Wave.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <utility>

using namespace Paint;

namespace DemoArt {

namespace {

// sea fills to W and H whatever picture it is given, so every scene must keep this size.
constexpr int W = 502;  // the scene's size: hot-area coordinates are its pixels
constexpr int H = 237;

// A small repeatable generator, so every build draws the same pictures.
struct Dice {
    // Advanced on each call; the same seed always yields the same sequence.
    unsigned state;
    explicit Dice(unsigned seed) : state(seed) {}
    int below(int bound)
    {
        // A linear congruential step; unsigned arithmetic wraps modulo 2^32, which is well
        // defined.
        state = state * 1103515245u + 12345u;
        // Bits 16 to 30 give 0..32767, reduced modulo bound, so the result lies in [0, bound);
        // bound must be positive.
        return static_cast<int>((state >> 16) & 0x7FFF) % bound;
    }
};

QFont font(int pixels, bool bold = false, bool serif = false)
{
    // Both families go through Fonts::font with the pixel size and the bold flag.
    const QString family = serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans");
    return Fonts::font(family, pixels, bold);
}

void sky(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(0, area.top(), 0, area.bottom());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(area, g);
}

void stars(QPainter& p, const QRectF& area, int count, unsigned seed)
{
    // A fresh Dice per call: the seed alone fixes the star field, whatever was drawn before.
    Dice dice(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const qreal x = area.left() + dice.below(static_cast<int>(area.width()));
        const qreal y = area.top() + dice.below(static_cast<int>(area.height()));
        // Alpha 100..249 varies brightness; about one star in five gets radius 1.3 instead of 0.7.
        p.setBrush(QColor(255, 255, 235, 100 + dice.below(150)));
        const qreal r = dice.below(5) == 0 ? 1.3 : 0.7;
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void moon(QPainter& p, QPointF centre, qreal radius, const QColor& skyColour)
{
    QRadialGradient halo(centre, radius * 3);
    halo.setColorAt(0, QColor(255, 250, 220, 90));
    halo.setColorAt(1, QColor(255, 250, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, radius * 3, radius * 3);
    p.setBrush(QColor(250, 244, 218));
    p.drawEllipse(centre, radius, radius);
    // A disc in the sky colour, moved 0.45 r right and 0.25 r up with radius 0.85 r, covers most
    // of the moon and leaves a crescent on the lower left; skyColour must match what lies behind.
    // With radius 14 the cover sits 6.3 right, 3.5 up, radius 11.9.
    p.setBrush(skyColour);
    p.drawEllipse(centre + QPointF(radius * 0.45, -radius * 0.25), radius * 0.85, radius * 0.85);
}

void sea(QPainter& p, qreal top, const QColor& near, const QColor& far, unsigned seed, qreal glintX = -1)
{
    // Far colour at the horizon line top, near colour at the bottom edge.
    QLinearGradient g(0, top, 0, H);
    g.setColorAt(0, far);
    g.setColorAt(1, near);
    p.fillRect(QRectF(0, top, W, H - top), g);
    Dice dice(seed);
    // Ripple length grows with depth below top, 4 + 0.12 × depth plus 0..5, so a stroke 60 pixels
    // down is about 11 to 16 long.
    for (int i = 0; i < 140; ++i) {
        const qreal y = top + 2 + dice.below(static_cast<int>(H - top - 2));
        const qreal x = dice.below(W);
        const qreal len = 4 + (y - top) * 0.12 + dice.below(6);
        const int alpha = 40 + dice.below(80);
        p.setPen(QPen(QColor(200, 220, 255, alpha), 1));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    // The default −1 skips the reflection; the glint keeps drawing from the same Dice after the
    // 140 ripples, so its jitter depends on them.
    if (glintX >= 0) {
        for (qreal y = top + 2; y < H; y += 2.5) {
            // A band every 2.5 pixels widens with depth, spread = 3 + 0.18 × depth, each side
            // reaching 40 to 99% of it; 50 pixels down a band spans up to about 12 pixels either
            // side of glintX.
            const qreal spread = 3 + (y - top) * 0.18;
            const qreal left = glintX - spread * (0.4 + dice.below(60) / 100.0);
            const qreal right = glintX + spread * (0.4 + dice.below(60) / 100.0);
            p.setPen(QPen(QColor(255, 244, 200, 60 + dice.below(110)), 1));
            p.drawLine(QPointF(left, y), QPointF(right, y));
        }
    }
}

void planks(QPainter& p, const QRectF& area, const QColor& base, unsigned seed, bool vertical = false)
{
    p.fillRect(area, base);
    Dice dice(seed);
    // One darker seam pen serves both layouts.
    p.setPen(QPen(base.darker(150), 1));
    const qreal step = 9;
    if (vertical) {
        for (qreal x = area.left(); x < area.right(); x += step) {
            // Each 9-pixel board gets its own shade: darker() with 96..109, where a factor under
            // 100 lightens slightly, so boards vary a little either side of base.
            p.fillRect(QRectF(x, area.top(), step, area.height()), base.darker(96 + dice.below(14)));
            p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        }
    } else {
        for (qreal y = area.top(); y < area.bottom(); y += step) {
            p.fillRect(QRectF(area.left(), y, area.width(), step), base.darker(96 + dice.below(14)));
            p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            // Three joints per row at random x, each one board high.
            for (int j = 0; j < 3; ++j) {
                const qreal x = area.left() + dice.below(static_cast<int>(area.width()));
                p.drawLine(QPointF(x, y), QPointF(x, y + step));
            }
        }
    }
}

void plaque(QPainter& p, QPointF centre, const QString& text)
{
    p.setFont(font(9, true));
    const QFontMetricsF metrics(p.font());
    // The plaque is as wide as the text plus 5 pixels each side and 14 high, centred on centre.
    const qreal w = metrics.horizontalAdvance(text) + 10;
    const QRectF r(centre.x() - w / 2, centre.y() - 7, w, 14);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, QColor(236, 200, 110));
    g.setColorAt(1, QColor(160, 118, 40));
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 2, 2);
    p.setPen(QColor(60, 36, 10));
    p.drawText(r, Qt::AlignCenter, text);
}

// A panelled wooden door filling rect, with its frame around it.
void door(QPainter& p, const QRectF& rect, const QColor& wood, bool ironBands)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 26));
    // The dark frame extends 6 pixels left, right and above but not below, so the door meets the
    // floor.
    p.drawRect(rect.adjusted(-6, -6, 6, 0));
    QLinearGradient g(rect.left(), 0, rect.right(), 0);
    g.setColorAt(0, wood.darker(120));
    g.setColorAt(0.5, wood);
    g.setColorAt(1, wood.darker(130));
    p.setBrush(g);
    p.drawRect(rect);
    p.setPen(QPen(wood.darker(170), 1.5));
    p.setBrush(Qt::NoBrush);
    const qreal m = 8;
    // Two panels with 8-pixel margins share the height left after three margins; a 135-high door
    // gets panels 55.5 high, starting 8 and 71.5 below its top.
    const qreal half = (rect.height() - 3 * m) / 2;
    p.drawRect(QRectF(rect.left() + m, rect.top() + m, rect.width() - 2 * m, half));
    p.drawRect(QRectF(rect.left() + m, rect.top() + 2 * m + half, rect.width() - 2 * m, half));
    if (ironBands) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(52, 52, 58));
        // Iron bands at 18, 50 and 82% of the height, each 6 high, studded every 14 pixels from 5
        // in.
        for (const qreal f : {0.18, 0.5, 0.82})
            p.drawRect(QRectF(rect.left(), rect.top() + rect.height() * f - 3, rect.width(), 6));
        p.setBrush(QColor(120, 120, 130));
        for (const qreal f : {0.18, 0.5, 0.82}) {
            for (qreal x = rect.left() + 5; x < rect.right(); x += 14)
                p.drawEllipse(QPointF(x, rect.top() + rect.height() * f), 1.6, 1.6);
        }
        p.setBrush(QColor(20, 20, 22));
        // The keyhole: a round top 14 from the right edge and 14 below the middle, with a slot
        // hanging under it.
        const QPointF hole(rect.right() - 14, rect.center().y() + 14);
        p.drawEllipse(hole, 3, 3);
        p.drawRect(QRectF(hole.x() - 1.5, hole.y(), 3, 7));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(222, 186, 90));
        p.drawEllipse(QPointF(rect.right() - 11, rect.center().y() + 8), 3.5, 3.5);
    }
}

void sconce(QPainter& p, QPointF at)
{
    // The glow is drawn first, so bracket and flame sit on top of it.
    QRadialGradient glow(at, 46);
    glow.setColorAt(0, QColor(255, 220, 140, 150));
    glow.setColorAt(1, QColor(255, 200, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, 46, 46);
    p.setBrush(QColor(70, 50, 30));
    p.drawRect(QRectF(at.x() - 2, at.y() + 4, 4, 14));
    p.setBrush(QColor(255, 236, 170));
    p.drawEllipse(at, 4, 6);
}

QImage hall()
{
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Wall, beams and floor.
    sky(p, QRectF(0, 0, W, 205), QColor(196, 168, 128), QColor(150, 118, 86));
    // Beams every 84 pixels; the top beam and the skirting are drawn afterwards so they lie across
    // the beams' ends.
    for (int x = 0; x < W; x += 84) {
        p.fillRect(QRectF(x, 14, 5, 190), QColor(98, 66, 40));
    }
    p.fillRect(QRectF(0, 0, W, 14), QColor(84, 56, 34));
    p.fillRect(QRectF(0, 170, W, 38), QColor(104, 70, 44));
    p.fillRect(QRectF(0, 168, W, 3), QColor(70, 46, 28));
    planks(p, QRectF(0, 208, W, H - 208), QColor(126, 84, 50), 11);
    // A rug before the arch.
    p.setPen(QPen(QColor(200, 160, 60), 2));
    p.setBrush(QColor(130, 30, 36));
    p.drawRoundedRect(QRectF(170, 214, 164, 20), 3, 3);
    // The arch to the garden, open on the dusk outside.
    QPainterPath arch;
    arch.moveTo(205, 215);
    arch.lineTo(205, 106);
    // The arc's rectangle is centred at y 106, where both jambs end; starting at 180 degrees with
    // a −180 sweep it runs clockwise over the top from (205,106) to (297,106) without a jump.
    arch.arcTo(QRectF(205, 60, 92, 92), 180, -180);
    arch.lineTo(297, 215);
    arch.closeSubpath();
    // The 10-pixel stone edge is stroked first; the clipped scene then paints over its inner half,
    // leaving about 5 pixels of stone outside the opening.
    p.setPen(QPen(QColor(120, 110, 100), 10));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arch);
    p.save();
    p.setClipPath(arch);
    sky(p, QRectF(205, 60, 92, 100), QColor(40, 50, 110), QColor(236, 140, 90));
    p.fillRect(QRectF(205, 150, 92, 70), QColor(46, 92, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 70, 40));
    p.drawEllipse(QRectF(196, 136, 50, 34));
    p.drawEllipse(QRectF(256, 140, 50, 30));
    p.setBrush(QColor(210, 190, 150));
    QPainterPath path;
    path.moveTo(236, 215);
    path.lineTo(268, 215);
    path.lineTo(256, 160);
    path.lineTo(248, 160);
    path.closeSubpath();
    p.drawPath(path);
    // Ending the clip here lets the doors and sconces be drawn across the whole wall.
    p.restore();
    // The two doors, their plaques, the lamps between them.
    door(p, QRectF(60, 80, 80, 135), QColor(150, 96, 52), false);
    plaque(p, QPointF(100, 68), QStringLiteral("Biblioteca"));
    door(p, QRectF(362, 80, 80, 135), QColor(110, 74, 44), true);
    plaque(p, QPointF(402, 68), QStringLiteral("Torre"));
    sconce(p, QPointF(172, 104));
    sconce(p, QPointF(330, 104));
    // The bell on its bracket.
    p.setPen(QPen(QColor(60, 40, 24), 3));
    p.drawLine(QPointF(496, 16), QPointF(479, 16));
    p.drawLine(QPointF(479, 16), QPointF(479, 24));
    QPainterPath bell;
    bell.moveTo(471, 26);
    bell.cubicTo(466, 30, 468, 50, 462, 58);
    bell.lineTo(496, 58);
    bell.cubicTo(490, 50, 492, 30, 487, 26);
    bell.closeSubpath();
    // The gradient runs across the bell's width, 462 to 496, with its highlight 40% in.
    QLinearGradient brass(462, 0, 496, 0);
    brass.setColorAt(0, QColor(150, 110, 30));
    brass.setColorAt(0.4, QColor(250, 214, 110));
    brass.setColorAt(1, QColor(130, 90, 20));
    p.setPen(QPen(QColor(90, 60, 10), 1));
    p.setBrush(brass);
    p.drawPath(bell);
    p.setBrush(QColor(90, 60, 10));
    p.drawEllipse(QPointF(479, 61), 3, 3);
    p.setPen(QPen(QColor(230, 220, 200), 1));
    p.drawLine(QPointF(479, 62), QPointF(479, 70));
    p.end();
    return img;
}

void hedge(QPainter& p, const QRectF& area, unsigned seed)
{
    Dice dice(seed);
    p.setPen(Qt::NoPen);
    // Forty ellipses in random dark greens; only their centres stay inside area, so edges spill
    // past it by up to 14 pixels.
    for (int i = 0; i < 40; ++i) {
        const qreal x = area.left() + dice.below(static_cast<int>(area.width()));
        const qreal y = area.top() + dice.below(static_cast<int>(area.height()));
        p.setBrush(QColor(30 + dice.below(20), 80 + dice.below(40), 36 + dice.below(20)));
        p.drawEllipse(QPointF(x, y), 9 + dice.below(6), 7 + dice.below(4));
    }
}

QImage jardim()
{
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRectF(0, 0, W, 140), QColor(34, 40, 96), QColor(240, 150, 96));
    stars(p, QRectF(0, 0, W, 50), 30, 5);
    // The sea beyond the garden wall, and the grass.
    sea(p, 112, QColor(40, 70, 110), QColor(150, 120, 130), 9);
    QLinearGradient grass(0, 130, 0, H);
    grass.setColorAt(0, QColor(70, 110, 60));
    grass.setColorAt(1, QColor(40, 76, 40));
    QPainterPath lawn;
    lawn.moveTo(0, 140);
    lawn.cubicTo(160, 124, 330, 134, W, 128);
    lawn.lineTo(W, H);
    lawn.lineTo(0, H);
    lawn.closeSubpath();
    p.fillPath(lawn, grass);
    hedge(p, QRectF(110, 124, 150, 24), 21);
    // Flowers.
    Dice dice(33);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const QColor petals[] = {QColor(240, 200, 60), QColor(230, 90, 110), QColor(250, 250, 240)};
        p.setBrush(petals[dice.below(3)]);
        // Dots fall over x 110..269 and y 160..229.
        p.drawEllipse(QPointF(110 + dice.below(160), 160 + dice.below(70)), 1.6, 1.6);
    }
    // The house wall with its door on the left.
    p.fillRect(QRectF(0, 30, 110, H - 30), QColor(150, 140, 128));
    p.save();
    // The clip stops bricks at the wall's right edge from crossing x 110.
    p.setClipRect(QRectF(0, 30, 110, H - 30));
    for (int y = 30; y < H; y += 12) {
        // Rows are 12 high from y 30; (y / 12) % 2 × 14 offsets alternate rows by half a brick:
        // the row at y 30 (30/12 = 2) starts at 0, the row at 42 at 14.
        for (int x = (y / 12) % 2 * 14; x < 110; x += 28) {
            p.setPen(QPen(QColor(110, 100, 90), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(x, y, 28, 12));
        }
    }
    p.restore();
    door(p, QRectF(22, 84, 66, 141), QColor(150, 96, 52), false);
    sconce(p, QPointF(98, 80));
    // The well.
    p.setPen(QPen(QColor(60, 40, 26), 3));
    p.drawLine(QPointF(284, 176), QPointF(284, 126));
    p.drawLine(QPointF(366, 176), QPointF(366, 126));
    QPainterPath roof;
    roof.moveTo(270, 130);
    roof.lineTo(325, 112);
    roof.lineTo(380, 130);
    roof.closeSubpath();
    p.setPen(QPen(QColor(70, 30, 20), 1));
    p.setBrush(QColor(140, 50, 36));
    p.drawPath(roof);
    p.setPen(QPen(QColor(90, 70, 50), 2));
    p.drawLine(QPointF(284, 140), QPointF(366, 140));
    p.drawLine(QPointF(325, 140), QPointF(325, 158));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(318, 156, 14, 10));
    QLinearGradient stone(280, 0, 370, 0);
    stone.setColorAt(0, QColor(110, 104, 98));
    stone.setColorAt(0.5, QColor(176, 168, 156));
    stone.setColorAt(1, QColor(100, 94, 88));
    p.setPen(QPen(QColor(70, 64, 60), 1));
    p.setBrush(stone);
    // The drum comes before its rim and dark opening, so the rim covers the drum's top edge.
    p.drawRect(QRectF(278, 170, 94, 42));
    p.setBrush(QColor(160, 152, 142));
    p.drawEllipse(QRectF(276, 162, 98, 16));
    p.setBrush(QColor(20, 30, 40));
    p.drawEllipse(QRectF(286, 165, 78, 10));
    // Mortar lines every 10 pixels, drawn with the stone's outline pen still set.
    for (int y = 180; y < 210; y += 10) {
        p.drawLine(QPointF(280, y), QPointF(370, y));
    }
    // The path down to the pier, with its sign.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 176, 136));
    QPainterPath down;
    down.moveTo(400, H);
    down.cubicTo(430, 190, 470, 170, 480, 132);
    down.lineTo(500, 132);
    down.cubicTo(500, 170, 470, 200, 460, H);
    down.closeSubpath();
    p.drawPath(down);
    p.setPen(QPen(QColor(90, 60, 30), 3));
    p.drawLine(QPointF(430, 200), QPointF(430, 150));
    plaque(p, QPointF(440, 148), QStringLiteral("Cais"));
    p.end();
    return img;
}

QImage biblioteca()
{
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Vertical boards for the wall and horizontal ones for the floor, each with its own seed.
    planks(p, QRectF(0, 0, W, 205), QColor(92, 58, 36), 3, true);
    planks(p, QRectF(0, 205, W, H - 205), QColor(70, 44, 28), 4);
    // A window with the night outside.
    p.setPen(QPen(QColor(50, 30, 18), 6));
    p.setBrush(QColor(20, 28, 64));
    p.drawRect(QRectF(240, 24, 120, 86));
    p.save();
    // The clip is the window's inside: the 6-pixel frame pen reaches 3 pixels into the opening, so
    // stars and moon start 3 in.
    p.setClipRect(QRectF(243, 27, 114, 80));
    stars(p, QRectF(243, 27, 114, 80), 25, 8);
    // The cover disc uses the window's fill colour so the crescent reads against it.
    moon(p, QPointF(330, 50), 9, QColor(20, 28, 64));
    p.restore();
    p.setPen(QPen(QColor(50, 30, 18), 3));
    p.drawLine(QPointF(300, 24), QPointF(300, 110));
    p.drawLine(QPointF(240, 67), QPointF(360, 67));
    // The bookcase.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 36, 20));
    p.drawRect(QRectF(26, 26, 178, 178));
    Dice dice(17);
    const QColor spines[] = {QColor(130, 30, 30),  QColor(30, 60, 120), QColor(40, 90, 50),
                             QColor(150, 110, 40), QColor(90, 40, 90),  QColor(180, 150, 110)};
    for (int shelf = 0; shelf < 4; ++shelf) {
        // Shelves at base 68, 110, 152 and 194; books stand on the base, 24 to 35 high.
        const qreal base = 68 + shelf * 42;
        p.setBrush(QColor(110, 72, 40));
        p.drawRect(QRectF(30, base, 170, 5));
        for (qreal x = 32; x < 196;) {
            const qreal w = 5 + dice.below(6);
            const qreal h = 24 + dice.below(12);
            // Books are 5..10 wide with a 1-pixel gap; a book that would pass x 198 ends the shelf
            // after its width and height were already drawn from the Dice, and the next shelf
            // continues the sequence.
            if (x + w > 198)
                break;
            const QColor c = spines[dice.below(6)];
            p.setBrush(c);
            p.drawRect(QRectF(x, base - h, w, h));
            p.setBrush(c.lighter(150));
            // A lighter band 4 below the top of each spine.
            p.drawRect(QRectF(x + 1, base - h + 4, w - 2, 2));
            x += w + 1;
        }
    }
    // The reading desk and its lamp.
    p.setBrush(QColor(120, 76, 40));
    p.drawRect(QRectF(250, 158, 130, 10));
    p.setBrush(QColor(90, 56, 30));
    p.drawRect(QRectF(258, 168, 8, 40));
    p.drawRect(QRectF(364, 168, 8, 40));
    // The glow goes down before the shade and stem so they stay solid over it.
    QRadialGradient glow(QPointF(350, 140), 60);
    glow.setColorAt(0, QColor(255, 226, 150, 170));
    glow.setColorAt(1, QColor(255, 210, 130, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(350, 140), 60, 60);
    p.setBrush(QColor(40, 110, 60));
    QPainterPath shade;
    shade.moveTo(338, 136);
    shade.lineTo(362, 136);
    shade.lineTo(356, 124);
    shade.lineTo(344, 124);
    shade.closeSubpath();
    p.drawPath(shade);
    p.setBrush(QColor(200, 170, 80));
    p.drawRect(QRectF(348, 136, 4, 22));
    p.setBrush(QColor(236, 226, 200));
    p.drawRect(QRectF(282, 150, 40, 8));
    // The door back to the hall.
    door(p, QRectF(420, 62, 70, 158), QColor(150, 96, 52), false);
    plaque(p, QPointF(455, 48), QStringLiteral("Salão"));
    p.end();
    return img;
}

QImage torre()
{
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor night(12, 18, 48);
    sky(p, QRectF(0, 0, W, 170), QColor(6, 10, 34), QColor(30, 44, 90));
    stars(p, QRectF(0, 0, W, 150), 110, 12);
    moon(p, QPointF(420, 46), 14, night);
    // The glint at x 420 lines up with the moon at 420, putting the reflection under it.
    sea(p, 168, QColor(10, 20, 46), QColor(24, 40, 80), 14, 420);
    // Window frames of the lamp room.
    p.setPen(QPen(QColor(40, 44, 52), 6));
    // Frames every 100 pixels, one at x 500 included by the <= test.
    for (int x = 0; x <= W; x += 100)
        p.drawLine(QPointF(x, 0), QPointF(x, 190));
    p.drawLine(QPointF(0, 8), QPointF(W, 8));
    // The gallery rail and floor.
    p.fillRect(QRectF(0, 190, W, H - 190), QColor(60, 62, 70));
    p.setPen(QPen(QColor(30, 30, 36), 1));
    // Each floor line runs from (x, 190) to (x − 30, H), slanting left as it descends.
    for (int x = 0; x < W; x += 24)
        p.drawLine(QPointF(x, 190), QPointF(x - 30, H));
    p.setPen(QPen(QColor(120, 120, 130), 3));
    p.drawLine(QPointF(0, 184), QPointF(W, 184));
    // The great lamp: a brass base and a ringed lens.
    QLinearGradient brass(200, 0, 300, 0);
    brass.setColorAt(0, QColor(110, 80, 20));
    brass.setColorAt(0.5, QColor(230, 190, 90));
    brass.setColorAt(1, QColor(100, 70, 20));
    p.setPen(QPen(QColor(70, 50, 10), 1));
    p.setBrush(brass);
    p.drawRect(QRectF(214, 150, 72, 40));
    p.drawRect(QRectF(200, 144, 100, 8));
    QRadialGradient lens(QPointF(250, 96), 60);
    lens.setColorAt(0, QColor(170, 200, 210, 220));
    lens.setColorAt(1, QColor(60, 90, 110, 220));
    p.setBrush(lens);
    p.drawRoundedRect(QRectF(196, 44, 108, 104), 30, 30);
    p.setBrush(Qt::NoBrush);
    // Rings at radii 10, 18, 26, 34, 42 and 50, each 2% wider than tall.
    for (int r = 10; r < 52; r += 8) {
        p.setPen(QPen(QColor(220, 240, 250, 120), 1.5));
        p.drawEllipse(QPointF(250, 96), r * 1.02, r);
    }
    p.setPen(QPen(QColor(70, 50, 10), 3));
    p.drawLine(QPointF(250, 30), QPointF(250, 44));
    p.setBrush(brass);
    p.drawEllipse(QRectF(236, 24, 28, 12));
    // The stairs down, through a hatch.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 22, 26));
    p.drawRect(QRectF(14, 196, 72, 41));
    p.setBrush(QColor(120, 84, 50));
    // Four steps, each 9 lower, 4 further in and 8 narrower: widths 64, 56, 48 and 40.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(18 + i * 4, 200 + i * 9, 64 - i * 8, 4));
    p.setPen(QPen(QColor(150, 150, 160), 2));
    p.drawLine(QPointF(14, 196), QPointF(14, 160));
    p.drawLine(QPointF(86, 196), QPointF(86, 160));
    p.drawLine(QPointF(14, 160), QPointF(86, 160));
    plaque(p, QPointF(50, 150), QStringLiteral("Escada"));
    p.end();
    return img;
}

QImage cais()
{
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor night(14, 22, 56);
    sky(p, QRectF(0, 0, W, 130), QColor(8, 12, 40), QColor(40, 54, 100));
    stars(p, QRectF(0, 0, W, 110), 90, 19);
    moon(p, QPointF(360, 38), 12, night);
    // As in the tower, the glint's x matches the moon's, here 360.
    sea(p, 118, QColor(8, 20, 46), QColor(30, 50, 90), 23, 360);
    // The cliff and the steps up to the garden on the left.
    QPainterPath cliff;
    cliff.moveTo(0, 20);
    cliff.cubicTo(60, 24, 120, 60, 140, 120);
    cliff.cubicTo(150, 160, 130, 200, 150, H);
    cliff.lineTo(0, H);
    cliff.closeSubpath();
    QLinearGradient rock(0, 0, 150, 0);
    rock.setColorAt(0, QColor(40, 40, 48));
    rock.setColorAt(1, QColor(70, 68, 76));
    p.fillPath(cliff, rock);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 130, 100));
    // Step i sits at x 30 + 7i, y 190 − 16i, so the ninth step is at (86, 62), high on the cliff.
    for (int i = 0; i < 9; ++i)
        p.drawRect(QRectF(30 + i * 7, 190 - i * 16, 40, 5));
    p.setPen(QPen(QColor(200, 170, 110), 2));
    p.drawLine(QPointF(96, 180), QPointF(96, 150));
    plaque(p, QPointF(96, 146), QStringLiteral("Jardim"));
    // The pier.
    p.setPen(Qt::NoPen);
    // Six posts 40 apart from x 170, reaching from the deck's level at 170 to the bottom.
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRectF(170 + i * 40, 170, 6, H - 170), QColor(50, 34, 22));
    planks(p, QRectF(150, 160, 120, 14), QColor(110, 74, 46), 27, true);
    // A dark strip under the deck boards gives the pier its edge.
    p.fillRect(QRectF(150, 174, 120, 3), QColor(50, 34, 22));
    // The lantern post.
    p.fillRect(QRectF(262, 110, 4, 52), QColor(40, 30, 20));
    QRadialGradient glow(QPointF(264, 108), 40);
    glow.setColorAt(0, QColor(255, 210, 120, 170));
    glow.setColorAt(1, QColor(255, 200, 110, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(264, 108), 40, 40);
    p.setBrush(QColor(255, 230, 160));
    p.drawEllipse(QPointF(264, 108), 4, 5);
    // The rowing boat, tied to the pier.
    QPainterPath hull;
    hull.moveTo(270, 180);
    hull.lineTo(396, 178);
    hull.cubicTo(392, 200, 370, 210, 340, 211);
    hull.lineTo(300, 211);
    hull.cubicTo(282, 208, 272, 196, 270, 180);
    hull.closeSubpath();
    QLinearGradient wood(0, 178, 0, 212);
    wood.setColorAt(0, QColor(170, 110, 60));
    wood.setColorAt(1, QColor(90, 54, 30));
    p.setPen(QPen(QColor(50, 30, 16), 1.5));
    p.setBrush(wood);
    p.drawPath(hull);
    p.setPen(QPen(QColor(230, 220, 200), 2));
    p.drawLine(QPointF(272, 184), QPointF(394, 182));
    p.setPen(QPen(QColor(120, 80, 40), 3));
    p.drawLine(QPointF(300, 176), QPointF(340, 160));
    p.setPen(QPen(QColor(200, 190, 160), 1));
    p.drawLine(QPointF(268, 168), QPointF(276, 182));
    p.end();
    return img;
}

// Draws an object of 40 x 40 on the ColourKey.
QImage object(void (*draw)(QPainter&))
{
    // draw paints in the 40 × 40 canvas's coordinates; the result goes through flattenOnKey like
    // the other small pictures.
    QImage img = canvas(40, 40);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return flattenOnKey(img);
}

void drawKey(QPainter& p)
{
    QLinearGradient iron(0, 8, 0, 34);
    iron.setColorAt(0, QColor(190, 190, 200));
    iron.setColorAt(1, QColor(70, 70, 80));
    p.setPen(QPen(QColor(30, 30, 36), 1.5));
    p.setBrush(iron);
    QPainterPath bow;
    bow.addEllipse(QPointF(11, 20), 8.5, 8.5);
    QPainterPath hole;
    hole.addEllipse(QPointF(11, 20), 3.5, 3.5);
    // Subtracting the hole from the disc makes the bow a ring, so the background shows through its
    // middle.
    p.drawPath(bow.subtracted(hole));
    p.drawRect(QRectF(18, 17.5, 18, 5));
    // Two bits of unequal length hang from the shaft's end.
    p.drawRect(QRectF(29, 22, 3, 7));
    p.drawRect(QRectF(34, 22, 3, 5));
}

void drawLantern(QPainter& p)
{
    p.setPen(QPen(QColor(30, 24, 16), 1.5));
    p.setBrush(Qt::NoBrush);
    // The handle is the upper half of an ellipse, 0 to 180 degrees.
    p.drawArc(QRectF(13, 1, 14, 10), 0, 180 * 16);
    p.setBrush(QColor(60, 50, 40));
    p.drawRect(QRectF(10, 7, 20, 5));
    // The glass glows pale at its middle and orange at its edges; a dark bar then splits it.
    QRadialGradient flame(QPointF(20, 22), 11);
    flame.setColorAt(0, QColor(255, 240, 170));
    flame.setColorAt(1, QColor(230, 140, 40));
    p.setBrush(flame);
    p.drawRect(QRectF(11, 12, 18, 20));
    p.setPen(QPen(QColor(60, 50, 40), 2));
    p.drawLine(QPointF(20, 12), QPointF(20, 32));
    p.setPen(QPen(QColor(30, 24, 16), 1.5));
    p.setBrush(QColor(60, 50, 40));
    p.drawRect(QRectF(8, 32, 24, 6));
}

void drawBook(QPainter& p)
{
    p.setPen(QPen(QColor(10, 20, 50), 1.5));
    p.setBrush(QColor(236, 226, 200));
    // The pages are drawn first, 4 pixels right of the cover, so their edge shows beside it; the
    // darker strip on the left is the spine.
    p.drawRect(QRectF(9, 6, 26, 30));
    QLinearGradient cover(0, 0, 40, 0);
    cover.setColorAt(0, QColor(30, 60, 140));
    cover.setColorAt(1, QColor(20, 40, 100));
    p.setBrush(cover);
    p.drawRect(QRectF(5, 4, 26, 31));
    p.setBrush(QColor(16, 30, 80));
    p.drawRect(QRectF(5, 4, 5, 31));
    p.setPen(QPen(QColor(220, 180, 80), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(13, 11, 14, 10));
    p.drawLine(QPointF(14, 27), QPointF(26, 27));
}

// The light of the lit lamp, drawn over the tower's lens.
QImage lampLight()
{
    QImage img = canvas(90, 100);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient light(QPointF(45, 50), 44);
    light.setColorAt(0, QColor(255, 255, 230));
    light.setColorAt(0.6, QColor(255, 226, 120));
    light.setColorAt(1, QColor(240, 170, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    QPainterPath burst;
    for (int i = 0; i < 24; ++i) {
        // 24 points every 15 degrees (π/12), alternating radius 44 and 26, make a twelve-pointed
        // star centred at (45,50).
        const double a = i * M_PI / 12;
        const double r = (i % 2 == 0) ? 44 : 26;
        // y is stretched by 1.1, so points reach 50 ± 48.4 within the 100-pixel height, while x
        // reaches 45 ± 44 within 90.
        const QPointF point(45 + r * std::cos(a), 50 + r * std::sin(a) * 1.1);
        if (i == 0)
            burst.moveTo(point);
        else
            burst.lineTo(point);
    }
    burst.closeSubpath();
    p.drawPath(burst);
    p.end();
    return flattenOnKey(img);
}

// The gull on the pier: a link picture of 32 x 24 on the ColourKey.
QImage gull()
{
    QImage img = canvas(32, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.setBrush(QColor(240, 240, 244));
    p.drawEllipse(QRectF(6, 8, 20, 11));   // body
    p.drawEllipse(QRectF(20, 3, 9, 8));    // head
    p.setBrush(QColor(150, 156, 170));
    QPainterPath wing;
    wing.moveTo(8, 11);
    // The wing is one curve over the back closed by straight edges to its tip at (4,15).
    wing.cubicTo(12, 6, 20, 8, 22, 13);
    wing.lineTo(4, 15);
    wing.closeSubpath();
    p.drawPath(wing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 180, 40));
    QPainterPath beak;
    beak.moveTo(28, 6);
    beak.lineTo(32, 7.5);
    beak.lineTo(28, 8.5);
    beak.closeSubpath();
    p.drawPath(beak);
    p.setBrush(QColor(20, 20, 24));
    p.drawEllipse(QPointF(25.5, 6), 1, 1);
    p.setPen(QPen(QColor(220, 150, 40), 1.5));
    p.drawLine(QPointF(14, 19), QPointF(13, 24));
    p.drawLine(QPointF(18, 19), QPointF(19, 24));
    p.end();
    return flattenOnKey(img);
}

// The hall's bell: a few decaying partials.
Wave::Mono bellSound()
{
    Wave::Mono bell;
    // Three halves of the rate: 1.5 seconds of samples.
    const int samples = bell.rate * 3 / 2;
    // Each row is a frequency in hertz, a starting amplitude and a decay rate per second; the
    // higher partials start quieter and die faster.
    const double partials[][3] = {
        {523.0, 1.0, 2.2}, {1046.0, 0.5, 3.0}, {1245.0, 0.35, 4.5}, {1568.0, 0.25, 5.5}, {2093.0, 0.15, 7.0}};
    for (int i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / bell.rate;
        double v = 0;
        for (const auto& partial : partials)
            v += partial[1] * std::exp(-partial[2] * t) * std::sin(2 * M_PI * partial[0] * t);
        // The attack ramps linearly from 0 to full over the first 2.5 milliseconds, where t × 400
        // reaches 1.
        const double attack = std::min(1.0, t * 400);
        bell.samples.push_back(v * attack);
    }
    return bell;
}

// A player's photo: a bust before a plain background, drawn on the page's 201 x 272 and reduced
// to the strip's 40 x 50 for the bitmap.
QImage playerPhoto(const QColor& backdrop, const QColor& cloak, const QColor& hair)
{
    // Painted at twice the 201 × 272 page size; savePhoto reduces it to both sizes.
    QImage img(402, 544, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, 544);
    back.setColorAt(0, backdrop.lighter(130));
    back.setColorAt(1, backdrop.darker(140));
    p.fillRect(img.rect(), back);
    p.setPen(Qt::NoPen);
    p.setBrush(cloak);
    // The cloak ellipse runs to y 720, past the bottom at 544, so only its upper part shows, as
    // shoulders.
    p.drawEllipse(QRectF(40, 360, 322, 360));
    p.setBrush(QColor(232, 196, 160));
    p.drawRect(QRectF(176, 300, 50, 80));
    p.drawEllipse(QRectF(121, 130, 160, 200));
    p.setBrush(hair);
    // The hair is the upper half of an ellipse above the face, drawn as a chord from 0 to 180
    // degrees.
    p.drawChord(QRectF(111, 110, 180, 150), 0, 180 * 16);
    p.setBrush(QColor(40, 30, 24));
    p.drawEllipse(QRectF(160, 210, 16, 12));
    p.drawEllipse(QRectF(226, 210, 16, 12));
    p.setPen(QPen(QColor(150, 70, 60), 5, Qt::SolidLine, Qt::RoundCap));
    // An arc from 200 degrees over 140 passes through 270, the bottom of its ellipse, so the mouth
    // curves up into a smile.
    p.drawArc(QRectF(176, 250, 50, 36), 200 * 16, 140 * 16);
    p.end();
    return img;
}

void savePhoto(const QImage& photo, const QString& folder, const QString& name)
{
    // Both files come from the same large drawing: the JPEG at the page's 201 × 272, the BMP at
    // the strip's 40 × 50, converted to RGB32 before saving.
    saveJpeg(downscale(photo, QSize(201, 272)), folder + u'/' + name + QStringLiteral(".jpg"));
    save(downscale(photo, QSize(40, 50)).convertToFormat(QImage::Format_RGB32),
         folder + u'/' + name + QStringLiteral(".bmp"));
}

}  // namespace

void generate(const QString& folder)
{
    saveJpeg(hall(), folder + QStringLiteral("/hall.jpg"));
    saveJpeg(jardim(), folder + QStringLiteral("/jardim.jpg"));
    saveJpeg(biblioteca(), folder + QStringLiteral("/biblioteca.jpg"));
    saveJpeg(torre(), folder + QStringLiteral("/torre.jpg"));
    saveJpeg(cais(), folder + QStringLiteral("/cais.jpg"));
    save(object(drawKey), folder + QStringLiteral("/chave.bmp"));
    save(object(drawLantern), folder + QStringLiteral("/lanterna.bmp"));
    save(object(drawBook), folder + QStringLiteral("/livro.bmp"));
    save(lampLight(), folder + QStringLiteral("/luz.bmp"));
    save(gull(), folder + QStringLiteral("/gaivota.bmp"));
    saveJpeg(DemoChart::chart(), folder + QStringLiteral("/mapa.jpg"));
    saveJpeg(DemoChart::framed(), folder + QStringLiteral("/quadro.jpg"), 92);
    // The bell is converted by Wave::stereo16 with 12000 as its second argument before being
    // written.
    Wave::write(Wave::stereo16(bellSound(), 12000), folder + QStringLiteral("/sino.wav"));
    // Player photos: the strip's bitmap and the player page's picture.
    savePhoto(playerPhoto(QColor(70, 90, 130), QColor(90, 30, 110), QColor(200, 200, 210)), folder,
              QStringLiteral("mestre"));
    savePhoto(playerPhoto(QColor(90, 130, 90), QColor(140, 80, 30), QColor(70, 40, 20)), folder,
              QStringLiteral("marinheira"));
    // The newcomer whom the run command lays out, and the second player it can lay out beside her.
    savePhoto(playerPhoto(QColor(150, 110, 70), QColor(40, 90, 150), QColor(220, 170, 60)), folder,
              QStringLiteral("visitante"));
    // Each photo differs only in its backdrop, cloak and hair colours; the bust itself is drawn
    // the same way every time.
    savePhoto(playerPhoto(QColor(110, 80, 120), QColor(160, 60, 40), QColor(30, 30, 36)), folder,
              QStringLiteral("viajante"));
}

}  // namespace DemoArt
