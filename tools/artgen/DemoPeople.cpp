/*
 * Draws the two players' head-and-shoulder portraits at 120 x 160 with QPainter and returns them
 * in two sizes. lookOf turns a Person into colours and two flags. portrait draws the same body,
 * neck, head and face for both players. The flags switch between the cap, beard and buttons on one
 * side and the scarf, hair and plait on the other. pagePhoto returns the portrait as drawn, and
 * stripPhoto reduces it to 40 x 50 with Paint::downscale.
 */
#include "DemoPeople.h"

#include "Paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace DemoPeople {

namespace {

struct Look {
    QColor background;
    QColor skin;
    QColor hair;
    QColor coat;
    bool cap;    // the keeper's peaked cap
    bool scarf;  // the sailor's scarf
};

Look lookOf(Person person)
{
    // Only Keeper gets the first look; any other Person value falls through to the second, which
    // sets scarf and not cap.
    if (person == Person::Keeper)
        return {QColor(40, 56, 96), QColor(222, 184, 150), QColor(200, 200, 205), QColor(30, 40, 70), true, false};
    return {QColor(120, 160, 190), QColor(196, 146, 110), QColor(110, 60, 30), QColor(230, 230, 236), false, true};
}

// Head and shoulders in a 120 x 160 frame; the strip's photo is this, reduced.
QImage portrait(Person person)
{
    const Look look = lookOf(person);
    QImage img(120, 160, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient back(QPointF(60, 60), 110);
    back.setColorAt(0, look.background.lighter(140));
    back.setColorAt(1, look.background);
    p.fillRect(img.rect(), back);

    // Shoulders and coat.
    QPainterPath body;
    // The coat is one closed path from the bottom-left corner over both shoulders to the
    // bottom-right, meeting the neck at y 110.
    body.moveTo(6, 160);
    body.cubicTo(8, 122, 30, 112, 60, 110);
    body.cubicTo(90, 112, 112, 122, 114, 160);
    body.closeSubpath();
    p.setPen(QPen(look.coat.darker(160), 2));
    p.setBrush(look.coat);
    p.drawPath(body);
    // Without a scarf the coat gets three buttons down its middle, at y 128, 138 and 148.
    if (look.scarf) {
        p.setBrush(QColor(200, 40, 40));
        p.drawRoundedRect(QRectF(38, 106, 44, 14), 6, 6);
    } else {
        p.setBrush(QColor(220, 180, 80));
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(60, 128 + i * 10), 2.5, 2.5);
    }

    // Neck, head and hair.
    p.setPen(Qt::NoPen);
    p.setBrush(look.skin.darker(110));
    p.drawRect(QRectF(50, 88, 20, 22));
    p.setPen(QPen(look.skin.darker(150), 1.5));
    p.setBrush(look.skin);
    p.drawEllipse(QRectF(32, 34, 56, 64));
    p.setPen(Qt::NoPen);
    p.setBrush(look.hair);
    // The cap flag also gives the beard. The hair-coloured ellipse at the chin is partly covered
    // by a skin-coloured one to leave the mouth bare. The cap's crown, its peak and its badge
    // follow.
    if (look.cap) {
        p.drawEllipse(QRectF(34, 70, 52, 30));  // the keeper's beard
        p.setBrush(look.skin);
        p.drawEllipse(QRectF(46, 72, 28, 14));
        p.setBrush(QColor(20, 26, 50));
        p.drawRoundedRect(QRectF(30, 26, 60, 20), 8, 8);
        p.setBrush(QColor(10, 12, 20));
        p.drawRect(QRectF(28, 42, 64, 6));
        p.setBrush(QColor(220, 180, 80));
        p.drawEllipse(QPointF(60, 36), 4, 4);
    } else {
        QPainterPath hair;
        hair.moveTo(30, 70);
        hair.cubicTo(26, 20, 94, 20, 90, 70);
        hair.cubicTo(84, 44, 40, 40, 30, 70);
        p.drawPath(hair);
        p.drawEllipse(QRectF(80, 56, 16, 40));  // the plait over her shoulder
    }

    // Eyes and mouth.
    p.setBrush(QColor(30, 30, 40));
    p.drawEllipse(QPointF(49, 64), 3, 3);
    p.drawEllipse(QPointF(71, 64), 3, 3);
    p.setPen(QPen(look.skin.darker(170), 2));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: the arc runs from 200 to 340 degrees, the lower
    // part of the ellipse, which gives a smile.
    p.drawArc(QRectF(50, 70, 20, 12), 200 * 16, 140 * 16);
    p.end();
    return img;
}

}  // namespace

QImage stripPhoto(Person person)
{
    return Paint::downscale(portrait(person), QSize(40, 50));
}

QImage pagePhoto(Person person)
{
    return portrait(person);
}

}  // namespace DemoPeople
