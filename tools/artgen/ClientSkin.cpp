#include "ClientSkin.h"

#include "ClientTone.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace Paint;
using namespace ClientTone;
namespace L = SkinLayout;

namespace ClientSkin {

namespace {

constexpr int W = L::Skin.width();
constexpr int H = L::Skin.height();
constexpr int NotchY = 358;  // the side notches, between the page area and the bottom band

// A panel or strip sunk into the frame: its floor, with a bevel of `width` just outside it.
void well(QPainter& p, const QRect& floor, const QColor& colour, int width = 2)
{
    p.fillRect(floor, colour);
    bevel(p, floor.adjusted(-width, -width, width, width), Tone::FrameLight, Tone::FrameDark, width, true);
}

// The dark socket a button or lamp sits in, one pixel wider than it, with a light lip below.
void socket(QPainter& p, const QRect& place)
{
    const QRect hole = place.adjusted(-1, -1, 1, 1);
    p.fillRect(hole, Socket);
    p.setPen(Tone::FrameLight);
    p.drawLine(hole.left(), hole.bottom() + 1, hole.right() + 1, hole.bottom() + 1);
    p.drawLine(hole.right() + 1, hole.top(), hole.right() + 1, hole.bottom() + 1);
}

// A parchment plate raised from the frame, for the title (with the version labels) and the player
// button with its label.
void plate(QPainter& p, const QRect& r)
{
    p.fillRect(r, Parchment);
    bevel(p, r, ParchmentLight, ParchmentShadow, 1);
    p.setPen(Tone::FrameDark);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(-1, -1, 0, 0));
}

// Faint slot marks on a strip's floor, one every `pitch` pixels.
void slotMarks(QPainter& p, const QRect& floor, int pitch)
{
    for (int x = floor.left() + pitch; x < floor.right(); x += pitch) {
        p.setPen(ParchmentShadow.lighter(120));
        p.drawLine(x - 1, floor.top() + 3, x - 1, floor.bottom() - 3);
        p.setPen(ParchmentLight);
        p.drawLine(x, floor.top() + 3, x, floor.bottom() - 3);
    }
}

// A vertical channel in the frame holding a column of buttons.
void channel(QPainter& p, const QRect& r)
{
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, Tone::FrameBottom.darker(115));
    g.setColorAt(0.5, Tone::FrameBottom);
    g.setColorAt(1, Tone::FrameBottom.darker(115));
    p.fillRect(r, g);
    bevel(p, r, Tone::FrameLight, Tone::FrameDark, 1, true);
}

void frameEtch(QPainter& p, int x0, int x1, int y)
{
    etchedLine(p, x0, x1, y, Tone::FrameLight, Tone::FrameDark);
}

void frameEtchDown(QPainter& p, int x, int y0, int y1)
{
    p.setPen(Tone::FrameDark);
    p.drawLine(x, y0, x, y1);
    p.setPen(Tone::FrameLight);
    p.drawLine(x + 1, y0, x + 1, y1);
}

QPainterPath bodyShape()
{
    QPainterPath body = roundedRect(QRectF(0, 0, W, H), 12);
    QPainterPath notches;
    notches.addEllipse(QPointF(0, NotchY), 7, 7);
    notches.addEllipse(QPointF(W, NotchY), 7, 7);
    return body.subtracted(notches);
}

void drawFrame(QPainter& p)
{
    QPainterPath notches;
    notches.addEllipse(QPointF(0, NotchY), 8.5, 8.5);
    notches.addEllipse(QPointF(W, NotchY), 8.5, 8.5);
    slab(p, bodyShape(), roundedRect(QRectF(1.5, 1.5, W - 3, H - 3), 11).subtracted(notches), QSizeF(W, H));
}

void drawTitle(QPainter& p)
{
    const QRect titlePlate(8, 5, 219, 38);
    p.setRenderHint(QPainter::Antialiasing, false);
    plate(p, titlePlate);
    etchedRect(p, titlePlate.adjusted(3, 3, -4, -4), ParchmentLight, ParchmentShadow);
    p.setRenderHint(QPainter::Antialiasing);

    // The beacon: a small lighthouse with its beam, the emblem of both programs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 222, 140, 150));
    QPainterPath beam;
    beam.moveTo(24, 15);
    beam.lineTo(44, 11);
    beam.lineTo(44, 20);
    beam.closeSubpath();
    p.drawPath(beam);
    p.setBrush(Tone::Navy);
    QPainterPath tower;
    tower.moveTo(18, 37);
    tower.lineTo(20.5, 18);
    tower.lineTo(27.5, 18);
    tower.lineTo(30, 37);
    tower.closeSubpath();
    p.drawPath(tower);
    p.setBrush(Tone::Maroon);
    p.drawRect(QRectF(20.2, 24, 7.6, 3));
    p.drawRect(QRectF(19.4, 31, 9.2, 3));
    p.setBrush(Tone::Gold);
    p.drawEllipse(QPointF(24, 15), 3.2, 3.2);
    p.setBrush(Tone::Ink);
    p.drawRect(QRectF(19, 11, 10, 1.6));

    p.setFont(font(QStringLiteral("Liberation Serif"), 25, true));
    p.setPen(ParchmentLight);
    p.drawText(QPointF(49, 34), QStringLiteral("Talewyn"));
    p.setPen(Tone::Ink);
    p.drawText(QPointF(48, 33), QStringLiteral("Talewyn"));
    p.setPen(QPen(Tone::Gold.darker(115), 1.2));
    p.drawLine(QPointF(49, 37.5), QPointF(166, 37.5));
}

void drawPanels(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    // The left column: the side notebook over the player's object strip.
    etchedRect(p, QRect(6, 45, 214, 323), Tone::FrameLight, Tone::FrameDark);
    well(p, L::Abook1, Parchment);
    well(p, L::Objs, ParchmentDeep, 1);
    slotMarks(p, L::Objs, 40);
    // The main notebook and, below it, the who-is-here strip and the chat input.
    well(p, L::Abook, Parchment);
    well(p, L::Imgf, ParchmentDeep);
    slotMarks(p, L::Imgf, 40);
    well(p, L::Memo1, Parchment);

    // The status line: connection button and lamp, stop button, busy lamp, gauge and text.
    const QRect status(470, 413, 290, 31);
    well(p, status, Parchment);
    etchedLine(p, 545, 755, 441, ParchmentLight, ParchmentShadow);
    p.setPen(ParchmentShadow);
    p.drawRect(L::Shp1.adjusted(-1, -1, 0, 0));
    p.drawRect(L::G1.adjusted(-1, -1, 0, 0));
    socket(p, L::Luz1);

    // The plate of the player button and its label.
    plate(p, QRect(84, 421, 96, 24));

    // The right-hand rail: the reader buttons, the page buttons, mail and private message.
    channel(p, QRect(740, 25, 33, 78));
    channel(p, QRect(740, 265, 33, 54));
    channel(p, QRect(740, 360, 33, 54));
    for (const auto& button : L::SmallButtons)
        socket(p, button.rect);
    for (const auto& button : L::SpriteButtons)
        socket(p, button.rect);
}

void drawTrim(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    frameEtch(p, 258, 712, 8);                 // above the main notebook
    frameEtch(p, 258, 712, 358);               // between the notebook and the chat input
    frameEtch(p, 276, 452, 428);               // along the bottom band
    frameEtchDown(p, 224, 60, 338);            // between the two notebooks
    frameEtchDown(p, 755, 112, 254);           // the rail, between its channels
    frameEtchDown(p, 755, 327, 352);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF rivets[] = {{246, 9},  {724, 9},  {246, 359}, {724, 359}, {266, 429}, {462, 429},
                              {225, 52}, {225, 346}, {756, 108}, {756, 259}, {756, 323}, {756, 356}};
    for (const QPointF& r : rivets)
        rivet(p, r);
}

}  // namespace

QImage draw()
{
    QImage img = canvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawFrame(p);
    drawTitle(p);
    drawPanels(p);
    drawTrim(p);
    p.end();

    // The notebooks take their colour from the skin: their panels must be exactly that colour.
    QImage flat = flattenOnKey(img);
    QPainter fix(&flat);
    fix.fillRect(L::Abook, Parchment);
    fix.fillRect(L::Abook1, Parchment);
    fix.end();
    return toPalette(flat, {Key, Parchment, Socket});
}

}  // namespace ClientSkin
