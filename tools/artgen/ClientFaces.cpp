/*
 * Paints the client's keys, lamps and the permission bitmap, each into its own image that is
 * finally passed to toPalette with its ground colour among the listed colours. A shared key
 * routine draws a rounded body whose colours come from a KeyColours table indexed by Face.
 * spriteButton lays three faces of one key side by side and lets the sign function found in the
 * sprites table draw the symbol on each. arrowKey serves the small and bar buttons with a triangle
 * instead of a sign, and the lamps and the bitmap are drawn directly.
 */
#include "ClientFaces.h"

#include "ClientTone.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <map>

using namespace Paint;
using namespace ClientTone;
namespace L = SkinLayout;

namespace ClientFaces {

namespace {

// Order matters: index() turns a face into 0, 1 or 2 to pick from the three-entry arrays of
// KeyColours, so Rest, Sunk and Lit must stay in the order the colour tables list them.
enum class Face { Rest, Sunk, Lit };

// The colours of a key's body, top and bottom, in each face.
struct KeyColours {
    // Entries follow Face order; in both tables the sunk face's top is darker than its bottom, so
    // its gradient runs the other way from the resting face.
    QColor top[3];
    QColor bottom[3];
    // The ink handed to a sign function; both tables give the lit face a warmer, yellower ink than
    // the other two.
    QColor sign[3];
};

const KeyColours Steel{{QColor(112, 146, 186), QColor(24, 44, 78), QColor(150, 186, 224)},
                       {QColor(34, 62, 104), QColor(58, 88, 128), QColor(52, 90, 138)},
                       {QColor(236, 242, 250), QColor(184, 196, 212), QColor(255, 226, 140)}};
// Only the entry whose sign is powerSign uses Ember; every other sprite and both arrow keys use
// Steel.
const KeyColours Ember{{QColor(214, 72, 58), QColor(110, 22, 18), QColor(246, 122, 92)},
                       {QColor(112, 16, 16), QColor(150, 40, 30), QColor(162, 38, 26)},
                       {QColor(255, 244, 238), QColor(226, 196, 186), QColor(255, 248, 206)}};

int index(Face face)
{
    return static_cast<int>(face);
}

// A rounded key filling `r`: its body, gloss or inner shadow, and a glow behind the sign when lit.
void key(QPainter& p, const QRectF& r, qreal radius, const KeyColours& colours, Face face)
{
    // The gradient is in absolute y from r.top() to r.bottom(), so it follows the rectangle
    // wherever it sits.
    QLinearGradient body(0, r.top(), 0, r.bottom());
    body.setColorAt(0, colours.top[index(face)]);
    body.setColorAt(1, colours.bottom[index(face)]);
    p.setPen(QPen(Tone::FrameDark, 1));
    p.setBrush(body);
    p.drawRoundedRect(r, radius, radius);
    // The edge line stops 0.8 of the radius short of each side, keeping it on the flat part of the
    // top; with the sprite keys' radius 4 it starts 3.2 pixels in.
    const qreal inset = radius * 0.8;
    // A sunk key gets only a dark line just under its top edge and returns early: no gloss and no
    // glow.
    if (face == Face::Sunk) {
        p.setPen(QPen(QColor(6, 12, 24, 200), 1));
        p.drawLine(QPointF(r.left() + inset, r.top() + 1.1), QPointF(r.right() - inset, r.top() + 1.1));
        return;
    }
    p.setPen(QPen(colours.top[index(face)].lighter(150), 1));
    p.drawLine(QPointF(r.left() + inset, r.top() + 1.1), QPointF(r.right() - inset, r.top() + 1.1));
    p.setPen(Qt::NoPen);
    // The gloss covers the upper 36% of the key, inset 1.5 pixels; the lit face's gloss is
    // stronger, alpha 70 against 46.
    p.setBrush(QColor(255, 255, 255, face == Face::Lit ? 70 : 46));
    p.drawRoundedRect(QRectF(r.left() + 1.5, r.top() + 1.5, r.width() - 3, r.height() * 0.36), radius * 0.6,
                      radius * 0.6);
    if (face == Face::Lit) {
        // An ellipse of 0.45 of the width and height, fading from translucent gold to nothing,
        // brightens the middle behind the sign.
        QRadialGradient glow(r.center(), r.width() * 0.45);
        glow.setColorAt(0, QColor(255, 214, 110, 120));
        glow.setColorAt(1, QColor(255, 214, 110, 0));
        p.setBrush(glow);
        p.drawEllipse(r.center(), r.width() * 0.45, r.height() * 0.45);
    }
}

// Round caps and joins soften the ends of the signs' short strokes; every sign passes its own
// width.
QPen signPen(const QColor& ink, qreal width = 1.4)
{
    return QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The signs of the sprite buttons, drawn in a 23 x 22 face.
void powerSign(QPainter& p, const QColor& ink)
{
    p.setPen(signPen(ink, 2.0));
    p.setBrush(Qt::NoBrush);
    // Qt angles are sixteenths of a degree counter-clockwise from three o'clock: starting at 120
    // and sweeping 300 leaves the gap from 60 to 120 degrees at the top, where the stem is drawn.
    p.drawArc(QRectF(6.5, 6.5, 10, 10), 120 * 16, 300 * 16);
    p.drawLine(QPointF(11.5, 4.5), QPointF(11.5, 10.5));
}

void chainSign(QPainter& p, const QColor& ink)
{
    // save/restore confines the rotation to this sign, so the caller's translation for the face is
    // intact afterwards.
    p.save();
    p.translate(11.5, 11);
    p.rotate(-45);
    p.setPen(signPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    // The two links overlap by 3 pixels: one spans −8.5..1.5, the other −1.5..8.5 about the face's
    // centre.
    p.drawRoundedRect(QRectF(-8.5, -2.8, 10, 5.6), 2.8, 2.8);
    p.drawRoundedRect(QRectF(-1.5, -2.8, 10, 5.6), 2.8, 2.8);
    p.restore();
}

void bubbleSign(QPainter& p, const QColor& ink)
{
    QPainterPath bubble = roundedRect(QRectF(4.5, 4.5, 14, 10), 3);
    QPainterPath tail;
    tail.moveTo(7, 13);
    tail.lineTo(6, 18.5);
    tail.lineTo(11.5, 13);
    tail.closeSubpath();
    // Uniting the tail with the bubble lets one stroke outline both without a line across the
    // join.
    bubble = bubble.united(tail);
    p.setPen(signPen(ink, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bubble);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (const qreal x : {8.0, 11.5, 15.0})
        p.drawEllipse(QPointF(x, 9.6), 1.1, 1.1);
}

void cassetteSign(QPainter& p, const QColor& ink)
{
    p.setPen(signPen(ink, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 5.5, 15, 11), 1.5, 1.5);
    p.drawEllipse(QPointF(8.5, 10), 2, 2);
    p.drawEllipse(QPointF(14.5, 10), 2, 2);
    p.drawLine(QPointF(10.5, 10), QPointF(12.5, 10));
    QPainterPath foot;
    foot.moveTo(7, 16.5);
    foot.lineTo(8.3, 14);
    foot.lineTo(14.7, 14);
    foot.lineTo(16, 16.5);
    p.drawPath(foot);
}

void bookSign(QPainter& p, const QColor& ink)
{
    p.setPen(signPen(ink, 1.3));
    p.setBrush(Qt::NoBrush);
    // side is −1 for the left page and +1 for the right, mirroring every x about the spine at
    // 11.5.
    for (const int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(11.5, 7.5);
        page.cubicTo(11.5 + side * 2.5, 5.8, 11.5 + side * 5.5, 5.8, 11.5 + side * 7.5, 6.5);
        page.lineTo(11.5 + side * 7.5, 16);
        page.cubicTo(11.5 + side * 5.5, 15.3, 11.5 + side * 2.5, 15.3, 11.5, 17);
        p.drawPath(page);
        // The ruled lines take a thinner pen, and the 1.3 pen is set back before the next page and
        // the spine.
        p.setPen(signPen(ink, 0.9));
        for (const qreal y : {9.5, 12.0})
            p.drawLine(QPointF(11.5 + side * 2.5, y), QPointF(11.5 + side * 5.5, y - 0.4));
        p.setPen(signPen(ink, 1.3));
    }
    p.drawLine(QPointF(11.5, 7.5), QPointF(11.5, 17));
}

void newsSign(QPainter& p, const QColor& ink)
{
    QPainterPath sheet;
    sheet.moveTo(5, 5);
    sheet.lineTo(15, 5);
    sheet.lineTo(18, 8);
    sheet.lineTo(18, 17);
    sheet.lineTo(5, 17);
    sheet.closeSubpath();
    p.setPen(signPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sheet);
    // These two lines draw the folded corner inside the cut made by the path from (15,5) to
    // (18,8).
    p.drawLine(QPointF(15, 5), QPointF(15, 8));
    p.drawLine(QPointF(15, 8), QPointF(18, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(7, 7, 6.5, 2.5));
    p.setPen(signPen(ink, 0.9));
    for (const qreal y : {11.5, 13.5, 15.3}) {
        p.drawLine(QPointF(7.2, y), QPointF(10.8, y));
        p.drawLine(QPointF(12.4, y), QPointF(15.8, y));
    }
}

void envelopeSign(QPainter& p, const QColor& ink)
{
    p.setPen(signPen(ink, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 6.5, 14, 10));
    QPainterPath flap;
    flap.moveTo(4.5, 6.5);
    flap.lineTo(11.5, 12);
    flap.lineTo(18.5, 6.5);
    p.drawPath(flap);
    p.setPen(signPen(ink, 0.9));
    p.drawLine(QPointF(4.5, 16.5), QPointF(9.5, 11.5));
    p.drawLine(QPointF(18.5, 16.5), QPointF(13.5, 11.5));
}

using Sign = void (*)(QPainter&, const QColor&);

// colours points at one of the two static tables, which outlive every Sprite.
struct Sprite {
    Sign sign;
    const KeyColours* colours;
};

// Built once on first call; spriteButton looks names up with at(), so an unknown name throws
// std::out_of_range.
const std::map<QString, Sprite>& sprites()
{
    static const std::map<QString, Sprite> table{
        {QStringLiteral("Bs1"), {powerSign, &Ember}},   {QStringLiteral("Bs2"), {chainSign, &Steel}},
        {QStringLiteral("Bs3"), {bubbleSign, &Steel}},  {QStringLiteral("K7"), {cassetteSign, &Steel}},
        {QStringLiteral("Menu"), {bookSign, &Steel}},   {QStringLiteral("News"), {newsSign, &Steel}},
        {QStringLiteral("Email"), {envelopeSign, &Steel}},
    };
    return table;
}

void spriteFace(QPainter& p, int left, const Sprite& sprite, Face face)
{
    p.save();
    // left is the face's x in the wide picture; restore undoes the translation, so each call
    // passes an absolute offset.
    p.translate(left, 0);
    const QSizeF size = L::SpriteFace;
    // The body is inset half a pixel on each side so its one-pixel outline falls on whole pixels.
    key(p, QRectF(QPointF(0.5, 0.5), size - QSizeF(1, 1)), 4, *sprite.colours, face);
    if (face == Face::Sunk)
        p.translate(0.8, 0.8);
    sprite.sign(p, sprite.colours->sign[index(face)]);
    p.restore();
}

// A steel key filling the picture, with an arrow pointing right whose tip is `arrow.width()`
// right of `from`: the small and the bar buttons, raised or pressed.
QImage arrowKey(QSize size, const QColor& ground, qreal radius, QPointF from, QSizeF arrow, bool pressed)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(ground);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    key(p, QRectF(QPointF(0.5, 0.5), QSizeF(size) - QSizeF(1, 1)), radius, Steel, pressed ? Face::Sunk : Face::Rest);
    // With smallButton's values the raised triangle has corners (7.5,5.5), tip (13,9.5) and
    // (7.5,13.5); pressed, each moves by 0.8.
    const QPointF at = from + (pressed ? QPointF(0.8, 0.8) : QPointF());
    QPainterPath sign;
    sign.moveTo(at);
    sign.lineTo(at + QPointF(arrow.width(), arrow.height() / 2));
    sign.lineTo(at + QPointF(0, arrow.height()));
    sign.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? Tone::Gold : Steel.sign[0]);
    p.drawPath(sign);
    p.end();
    return toPalette(img, {ground});
}

}  // namespace

QImage smallButton(bool pressed)
{
    return arrowKey(L::SmallButton, Socket, 9, QPointF(7.5, 5.5), QSizeF(5.5, 8), pressed);
}

QImage barButton(bool pressed)
{
    // The bar button stands on parchment, so that is its ground and the colour passed to
    // toPalette.
    return arrowKey(L::BarButton, Parchment, 3, QPointF(9, 2.5), QSizeF(4, 5), pressed);
}

QImage spriteButton(const QString& name)
{
    const Sprite& sprite = sprites().at(name);
    QImage img(L::SpritePicture, QImage::Format_RGB32);
    img.fill(Socket);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    spriteFace(p, 0, sprite, Face::Rest);
    spriteFace(p, L::SpriteSunkX, sprite, Face::Sunk);
    spriteFace(p, L::SpriteLitX, sprite, Face::Lit);
    p.end();
    return toPalette(img, {Socket});
}

QImage lamp(const QColor& centre, const QColor& rim)
{
    QImage img(L::Lamp, QImage::Format_RGB32);
    img.fill(Socket);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre (7,4) is the middle of the 13 x 7 body; the inner 45% keeps the centre colour
    // before fading to the rim.
    QRadialGradient g(QPointF(7, 4), 7);
    g.setColorAt(0, centre);
    g.setColorAt(0.45, centre);
    g.setColorAt(1, rim);
    p.setPen(QPen(Tone::FrameDark, 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 13, 7), 3.5, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 130));
    p.drawEllipse(QRectF(2.6, 1.3, 3.2, 1.8));
    p.end();
    return toPalette(img, {Socket, centre});
}

QImage permissionBitmap()
{
    const QColor cell = ParchmentLight;
    QImage img(L::PermissionBitmap, QImage::Format_RGB32);
    img.fill(Parchment);
    QPainter p(&img);
    for (int position = 1; position <= 10; ++position) {
        // Cell n starts at x = 9n − 8: cell 1 at 1, cell 10 at 82, so the ten 7-pixel cells end at
        // 88, each with a bevel one pixel outside it.
        const int x = 9 * position - 8;
        p.fillRect(x, 1, 7, 7, cell);
        bevel(p, QRect(x - 1, 0, 9, 9), Qt::white, ParchmentShadow, 1, true);
    }
    // The mark, copied into a cell whose right is granted: a check in the cell's colour.
    const int mx = 90;
    // The mark cell covers x 90 to 96 and gets no bevel.
    p.fillRect(mx, 1, 7, 7, cell);
    p.end();
    static const char* const check[7] = {"......#", ".....##", "#...##.", "##.##..", ".###...", "..#....", "......."};
    // Each '#' of the 7 x 7 pattern becomes one navy pixel at the same offset in the mark cell,
    // written pixel by pixel after the painter has ended.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            if (check[y][x] == '#')
                img.setPixel(mx + x, 1 + y, Tone::Navy.rgb());
    return toPalette(img, {cell, Parchment});
}

}  // namespace ClientFaces
