/*
 * Draws a mage's framed portrait, sized to SkinLayout::Portrait, for one of four ranks. Ranks
 * holds what each rank changes. draw() paints at Scale times the size, with every helper working
 * in portrait units, and clips the figure to the picture inside a 4-unit border. It then draws the
 * frame outside that clip, reduces the result and passes it through toPalette. The order of the
 * helper calls sets what overlaps what. Some helpers also branch on the rank number itself for
 * details the table does not hold.
 */
#include "MagePortrait.h"

#include "ClientTone.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using namespace Paint;
namespace L = SkinLayout;

namespace MagePortrait {

namespace {

constexpr int Scale = 4;  // drawn large, then reduced, so the small figure keeps soft edges
constexpr qreal CX = 40.5;  // the figure's axis

// What changes with the rank: the frame's metal, the night behind, the robe, the hat and beard.
struct Rank {
    QColor metalLight, metalDark;
    QColor skyTop, skyBottom;
    QColor robe, robeShade, trim;
    // Chooses between the hat and the hood; face() also adds hair at the temples when it is set.
    bool hat;
    qreal beard;  // length below the chin, 0 for none
    QColor beardColour;
    // How many stars sky() scatters across the top 40 units of the picture; 0 gives a bare sky.
    int stars;
    // Decides whether staff() runs; orb is read only there, so ranks without a staff leave it an
    // invalid QColor.
    bool staff;
    QColor orb;
};

// Indexed by the rank passed to draw(), so it must be 0 to 3. The values follow Rank's field
// order, so each colour's meaning depends on its place in the row.
const Rank Ranks[4] = {
    // The apprentice, levels 0 to 6: a hooded robe of plain wool, a candle, no beard yet.
    {QColor(214, 150, 90), QColor(104, 60, 28), QColor(58, 40, 52), QColor(150, 98, 72), QColor(128, 88, 54),
     QColor(76, 50, 30), QColor(96, 66, 40), false, 0, QColor(), 0, false, QColor()},
    // Level 7: the blue of a mage, a star on the hat, a short grey beard.
    {QColor(226, 232, 238), QColor(104, 112, 124), QColor(16, 26, 66), QColor(62, 84, 138), QColor(48, 86, 160),
     QColor(22, 42, 96), QColor(150, 184, 230), true, 8, QColor(176, 176, 184), 7, false, QColor()},
    // Level 8: purple and gold, moon and stars, a long beard and an amethyst staff.
    {QColor(240, 204, 116), QColor(138, 96, 28), QColor(28, 14, 56), QColor(96, 62, 136), QColor(108, 54, 146),
     QColor(58, 24, 86), Tone::Gold, true, 16, QColor(212, 212, 218), 11, true, QColor(196, 120, 255)},
    // Level 9, the principal master: white and gold, a shining staff, the longest beard.
    {QColor(255, 226, 136), QColor(150, 104, 24), QColor(6, 8, 34), QColor(44, 46, 110), QColor(240, 240, 248),
     QColor(160, 166, 194), Tone::Gold, true, 23, QColor(248, 248, 252), 16, true, QColor(210, 238, 255)},
};

void sky(QPainter& p, const Rank& rank, const QRectF& area, int level)
{
    QLinearGradient g(0, area.top(), 0, area.bottom());
    g.setColorAt(0, rank.skyTop);
    g.setColorAt(1, rank.skyBottom);
    p.fillRect(area, g);
    // The seed depends only on the level, so a rank gets the same stars on every run; rank 2, for
    // example, starts from 17 + 2 * 31 = 79.
    unsigned seed = 17u + static_cast<unsigned>(level) * 31u;
    auto next = [&seed]() {
        // A linear congruential step; the returned value keeps bits 16 to 30, so it lies between 0
        // and 32767.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) & 0x7FFF);
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < rank.stars; ++i) {
        // x is taken modulo the picture's width and y modulo 40 below its top, and alpha falls
        // between 120 and 249. A radius of 0.45 units keeps each star to about a pixel once the
        // image is reduced.
        const QPointF at(area.left() + next() % static_cast<int>(area.width()), area.top() + next() % 40);
        p.setBrush(QColor(255, 250, 226, 120 + next() % 130));
        p.drawEllipse(at, 0.45, 0.45);
    }
    // Only the top rank gets a warm aura of radius 30, centred on the head at y 42 and fading to
    // transparent.
    if (level == 3) {
        QRadialGradient aura(QPointF(CX, 42), 30);
        aura.setColorAt(0, QColor(255, 236, 170, 105));
        aura.setColorAt(1, QColor(255, 236, 170, 0));
        p.setBrush(aura);
        p.drawEllipse(QPointF(CX, 42), 30, 30);
    }
}

void candle(QPainter& p)
{
    // The glow is drawn first so the candle and flame sit over it. The flame's two curves mirror
    // each other about x 64, meeting at its tip (y 53.5) and its base (y 60.5).
    QRadialGradient glow(QPointF(64, 58), 12);
    glow.setColorAt(0, QColor(255, 210, 120, 170));
    glow.setColorAt(1, QColor(255, 210, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(64, 58), 12, 12);
    p.setBrush(QColor(240, 232, 208));
    p.drawRect(QRectF(62, 61, 4, 12));
    p.setBrush(QColor(90, 64, 40));
    p.drawRoundedRect(QRectF(58.5, 72, 11, 2.6), 1, 1);
    QPainterPath flame;
    flame.moveTo(64, 53.5);
    flame.cubicTo(66.5, 57, 65.5, 60.5, 64, 60.5);
    flame.cubicTo(62.5, 60.5, 61.5, 57, 64, 53.5);
    p.setBrush(QColor(255, 196, 70));
    p.drawPath(flame);
}

void staff(QPainter& p, const Rank& rank)
{
    p.setPen(QPen(QColor(92, 60, 34), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops at y 27, just under the orb centred at y 22, and it is drawn before the robe
    // so the robe covers its lower end.
    p.drawLine(QPointF(65, 86), QPointF(65, 27));
    QRadialGradient halo(QPointF(65, 22), 9);
    // The halo keeps the orb's colour and fades from alpha 200 to 0. The orb's own gradient is
    // centred up and left of the ball, which gives it a white highlight.
    halo.setColorAt(0, QColor(rank.orb.red(), rank.orb.green(), rank.orb.blue(), 200));
    halo.setColorAt(1, QColor(rank.orb.red(), rank.orb.green(), rank.orb.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(65, 22), 9, 9);
    QRadialGradient orb(QPointF(64, 20.5), 4.5);
    orb.setColorAt(0, Qt::white);
    orb.setColorAt(1, rank.orb.darker(150));
    p.setBrush(orb);
    p.drawEllipse(QPointF(65, 22), 3.6, 3.6);
    p.setPen(QPen(Tone::Gold, 1));
    p.setBrush(Qt::NoBrush);
    // A gold arc from 200 to 340 degrees under the orb, forming a cradle for it.
    p.drawArc(QRectF(61.2, 22, 7.6, 6), 200 * 16, 140 * 16);
}

void robe(QPainter& p, const Rank& rank, int level)
{
    QPainterPath body;
    // The outline is symmetric about CX (40.5): the hem ends 33.5 units to each side and the
    // neckline 8.5.
    body.moveTo(7, 86);
    body.cubicTo(9, 70, 21, 62, 32, 60);
    body.lineTo(49, 60);
    body.cubicTo(60, 62, 72, 70, 74, 86);
    body.closeSubpath();
    QLinearGradient g(0, 58, 0, 86);
    g.setColorAt(0, rank.robe);
    g.setColorAt(1, rank.robeShade);
    p.setPen(QPen(rank.robeShade.darker(140), 0.8));
    p.setBrush(g);
    p.drawPath(body);
    // Folds, and the collar opening to a V.
    p.setPen(QPen(rank.robeShade.darker(120), 0.7));
    p.drawLine(QPointF(22, 74), QPointF(20, 86));
    p.drawLine(QPointF(59, 74), QPointF(61, 86));
    QPainterPath collar;
    collar.moveTo(31, 60.5);
    collar.lineTo(CX, 75);
    collar.lineTo(50, 60.5);
    // Ranks 2 and up get a thicker trim (2.0 against 1.2) and a clasp just below the V, at y 78.5.
    p.setPen(QPen(rank.trim, level >= 2 ? 2.0 : 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(collar);
    if (level >= 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(rank.trim);
        p.drawEllipse(QPointF(CX, 78.5), 1.6, 1.6);
    }
}

void hood(QPainter& p, const Rank& rank)
{
    // Only the back of the hood is drawn here, before the robe and face so that they cover its
    // lower part; hoodRim adds the front edge over the face.
    QPainterPath back;
    back.moveTo(27, 62);
    back.cubicTo(23, 44, 27, 29, CX, 27.5);
    back.cubicTo(54, 29, 58, 44, 54, 62);
    back.closeSubpath();
    QLinearGradient g(0, 27, 0, 62);
    g.setColorAt(0, rank.robe.lighter(112));
    g.setColorAt(1, rank.robeShade);
    p.setPen(QPen(rank.robeShade.darker(140), 0.8));
    p.setBrush(g);
    p.drawPath(back);
}

void hoodRim(QPainter& p, const Rank& rank)
{
    p.setPen(QPen(rank.robeShade, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc from 20 to 160 degrees of a 22 x 30 ellipse is its upper arch, which frames the
    // forehead.
    p.drawArc(QRectF(29.5, 32, 22, 30), 20 * 16, 140 * 16);
}

void face(QPainter& p, const Rank& rank)
{
    const QColor skin(238, 202, 166);
    const QColor skinShade(204, 156, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(skinShade);
    // The neck and ears go down before the face ellipse, so the face covers their inner edges.
    p.drawRect(QRectF(36, 52, 9, 9));  // neck
    p.drawEllipse(QPointF(31.6, 45), 1.8, 3);  // ears
    p.drawEllipse(QPointF(49.4, 45), 1.8, 3);
    QRadialGradient g(QPointF(38.5, 41), 12);
    g.setColorAt(0, skin);
    g.setColorAt(1, skinShade);
    p.setBrush(g);
    p.drawEllipse(QPointF(CX, 44), 8.6, 10.2);
    if (rank.hat) {  // hair showing below the hat
        p.setBrush(rank.beardColour.darker(108));
        p.drawEllipse(QPointF(31.8, 40.5), 2.4, 4);
        p.drawEllipse(QPointF(49.2, 40.5), 2.4, 4);
    }
    // Brows, eyes, nose.
    const QColor brow = rank.beard > 0 ? rank.beardColour.darker(125) : QColor(92, 60, 36);
    p.setPen(QPen(brow, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(35, 40.3), QPointF(38.6, 39.8));
    p.drawLine(QPointF(42.4, 39.8), QPointF(46, 40.3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(44, 30, 28));
    p.drawEllipse(QPointF(36.9, 42.6), 0.9, 0.9);
    p.drawEllipse(QPointF(44.1, 42.6), 0.9, 0.9);
    p.setPen(QPen(skinShade.darker(115), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(39, 43, 3, 4), 200 * 16, 140 * 16);
    // Without a beard the mouth is drawn and the function stops. With one, the mouth is left out
    // and the moustache is drawn over the beard instead.
    if (rank.beard <= 0) {
        p.setPen(QPen(QColor(150, 80, 64), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(37.5, 47, 6, 3), 200 * 16, 140 * 16);
        return;
    }
    // The beard, from cheek to cheek, and the moustache over it.
    QPainterPath beard;
    beard.moveTo(32, 45.5);
    // The beard's point sits at 54 + beard: 62 for a beard of 8 and 77 for 23. The last curve cuts
    // back up under the mouth.
    beard.cubicTo(31.5, 55, 35.5, 52 + rank.beard, CX, 54 + rank.beard);
    beard.cubicTo(45.5, 52 + rank.beard, 49.5, 55, 49, 45.5);
    beard.cubicTo(46, 50.5, 35, 50.5, 32, 45.5);
    QLinearGradient bg(0, 45, 0, 54 + rank.beard);
    bg.setColorAt(0, rank.beardColour);
    bg.setColorAt(1, rank.beardColour.darker(118));
    p.setPen(QPen(rank.beardColour.darker(135), 0.6));
    p.setBrush(bg);
    p.drawPath(beard);
    p.setPen(QPen(rank.beardColour.darker(130), 0.5));
    // Five strands, with i from -2 to 2, start 2.6 units apart and end 1.8 apart, 3 units above
    // the beard's point.
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(CX + i * 2.6, 53), QPointF(CX + i * 1.8, 51 + rank.beard));
    p.setPen(QPen(rank.beardColour.lighter(104), 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(CX, 48.6), QPointF(35.5, 50.6));
    p.drawLine(QPointF(CX, 48.6), QPointF(45.5, 50.6));
}

void hat(QPainter& p, const Rank& rank, int level)
{
    // The top rank's tip rises to y 2, the others' to y 6. The cone leans right to a tip at x 50,
    // away from the axis.
    const qreal tipY = level == 3 ? 2 : 6;
    QPainterPath cone;
    cone.moveTo(27.5, 36);
    cone.cubicTo(33, 28, 37, 16, 50, tipY);
    cone.cubicTo(46, 16, 49, 28, 53.5, 36);
    cone.closeSubpath();
    QLinearGradient g(27, 0, 54, 0);
    g.setColorAt(0, rank.robe.lighter(115));
    g.setColorAt(1, rank.robeShade);
    p.setPen(QPen(rank.robeShade.darker(140), 0.8));
    p.setBrush(g);
    p.drawPath(cone);
    // The band above the brim, then the brim itself.
    p.setPen(QPen(rank.trim, 2.2));
    p.drawLine(QPointF(29.5, 33.6), QPointF(51.5, 33.6));
    QLinearGradient brim(0, 32, 0, 41);
    brim.setColorAt(0, rank.robe);
    brim.setColorAt(1, rank.robeShade.darker(115));
    p.setPen(QPen(rank.robeShade.darker(150), 0.8));
    p.setBrush(brim);
    p.drawEllipse(QPointF(CX, 36.5), 19, 4);
    // Signs on the hat.
    auto star = [&p](QPointF c, qreal r, const QColor& colour) {
        QPainterPath s;
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const qreal rr = (i % 2 == 0) ? r : r * 0.45;
            const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
            if (i == 0)
                s.moveTo(pt);
            else
                s.lineTo(pt);
        }
        s.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(s);
    };
    // Rank 1 has one star. Rank 2 has a crescent, made by cutting an offset circle out of the
    // moon, and two small stars. Rank 3 has a white-centred star, two small stars and a blue gem
    // on the band at y 33.6.
    if (level == 1)
        star(QPointF(41.5, 24), 2.8, Tone::Gold);
    if (level == 2) {
        QPainterPath moon;
        moon.addEllipse(QPointF(41, 23), 3.4, 3.4);
        QPainterPath bite;
        bite.addEllipse(QPointF(42.6, 22), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(Tone::Gold);
        p.drawPath(moon.subtracted(bite));
        star(QPointF(45, 29), 1.5, Tone::Gold);
        star(QPointF(36.5, 29.5), 1.2, Tone::Gold);
    }
    if (level == 3) {
        star(QPointF(41, 22), 3.6, Tone::Gold);
        star(QPointF(41, 22), 1.6, Qt::white);
        star(QPointF(35.5, 30), 1.3, Tone::Gold);
        star(QPointF(46.5, 29), 1.3, Tone::Gold);
        p.setBrush(QColor(70, 120, 220));
        p.drawEllipse(QPointF(CX, 33.6), 1.4, 1.2);
    }
}

void frame(QPainter& p, const Rank& rank, int level)
{
    const QRectF outer(0, 0, L::Portrait.width(), L::Portrait.height());
    const QRectF inner = outer.adjusted(4, 4, -4, -4);
    // With QPainterPath's default odd-even fill, the inner rectangle becomes a hole, so only the
    // 4-unit ring is painted.
    QPainterPath ring;
    ring.addRect(outer);
    ring.addRect(inner);
    QLinearGradient metal(0, 0, outer.width(), outer.height());
    metal.setColorAt(0, rank.metalLight);
    metal.setColorAt(0.5, rank.metalLight.darker(125));
    metal.setColorAt(1, rank.metalDark);
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    p.drawPath(ring);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rank.metalLight.lighter(120), 0.5));
    // Light lines go along the top and left and dark lines along the bottom and right. The 0.3
    // inset keeps the 0.5 pen inside the image.
    p.drawLine(QPointF(0.3, 0.3), QPointF(outer.right() - 0.3, 0.3));
    p.drawLine(QPointF(0.3, 0.3), QPointF(0.3, outer.bottom() - 0.3));
    p.setPen(QPen(rank.metalDark.darker(140), 0.5));
    p.drawLine(QPointF(0.3, outer.bottom() - 0.3), QPointF(outer.right() - 0.3, outer.bottom() - 0.3));
    p.drawLine(QPointF(outer.right() - 0.3, 0.3), QPointF(outer.right() - 0.3, outer.bottom() - 0.3));
    // The inner lip, sunk: dark above and left.
    p.setPen(QPen(rank.metalDark.darker(150), 0.6));
    p.drawRect(inner.adjusted(-0.3, -0.3, 0.3, 0.3));
    p.setPen(QPen(rank.metalLight.lighter(115), 0.5));
    p.drawLine(inner.bottomLeft() + QPointF(0, 0.6), inner.bottomRight() + QPointF(0.6, 0.6));
    p.drawLine(inner.topRight() + QPointF(0.6, 0), inner.bottomRight() + QPointF(0.6, 0.6));
    // Ranks 0 and 1 stop here. The studs sit 2 units in from each corner, within the 4-unit
    // border.
    if (level < 2)
        return;
    // Studs at the corners; the principal master's are gems.
    const QColor gem = level == 3 ? QColor(200, 30, 50) : rank.metalLight.lighter(110);
    for (const QPointF c : {QPointF(2, 2), QPointF(outer.right() - 2, 2), QPointF(2, outer.bottom() - 2),
                            QPointF(outer.right() - 2, outer.bottom() - 2)}) {
        QRadialGradient g(c - QPointF(0.5, 0.5), 2);
        g.setColorAt(0, gem.lighter(160));
        g.setColorAt(1, gem.darker(140));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, 1.7, 1.7);
    }
}

}  // namespace

QImage draw(int rank)
{
    const Rank& look = Ranks[rank];
    // The image is Scale times the portrait size and starts out black. The scale() below lets
    // every helper draw in portrait units while the antialiasing works on the larger pixels.
    QImage large(L::Portrait * Scale, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::black);
    QPainter p(&large);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(Scale, Scale);
    // This 4-unit inset matches the frame's inner rectangle, so the clipped figure meets the
    // ring's inner edge.
    const QRectF picture(4, 4, L::Portrait.width() - 8, L::Portrait.height() - 8);
    // Save and restore scope the clip to the figure, so the frame drawn afterwards can cover the
    // border.
    p.save();
    p.setClipRect(picture);
    sky(p, look, picture, rank);
    if (look.staff)
        staff(p, look);
    if (!look.hat)
        hood(p, look);
    robe(p, look, rank);
    face(p, look);
    if (look.hat)
        hat(p, look, rank);
    else
        hoodRim(p, look);
    if (rank == 0)
        candle(p);
    p.restore();
    frame(p, look, rank);
    p.end();
    // downscale brings the image back to SkinLayout::Portrait, and toPalette then converts it with
    // an empty argument.
    return toPalette(downscale(large, L::Portrait), {});
}

}  // namespace MagePortrait
