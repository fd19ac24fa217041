/*
 * Paints the demo's sea chart with QPainter on a 502 x 237 RGB32 image: a paper gradient, a coast
 * path filled as sea with dashed depth lines, crosses for the rocks, the lighthouse, house and
 * pier, a compass rose and the labels. chart() renders it at full size, and framed() scales that
 * same image into a small wooden frame, so any change to draw() shows in both.
 */
#include "DemoChart.h"

#include "Fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace DemoChart {

namespace {

constexpr int W = 502;  // the scene's size
constexpr int H = 237;

const QColor Paper(232, 216, 176);
const QColor Ink(70, 50, 30);
const QColor Water(150, 180, 190);

QFont serif(int pixels, bool bold = false)
{
    return Fonts::font(QStringLiteral("Liberation Serif"), pixels, bold);
}

// The chart at the scene's size; the framed copy is this, reduced.
void draw(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient paper(0, 0, W, H);
    paper.setColorAt(0, Paper);
    paper.setColorAt(1, Paper.darker(112));
    p.fillRect(QRectF(0, 0, W, H), paper);

    // The sea to the right of the coast, with its depth lines.
    QPainterPath coast;
    // The path follows the coastline down from the top edge, then closes along the right and top
    // edges, so the fill covers only the sea to its right.
    coast.moveTo(180, 0);
    coast.cubicTo(240, 40, 200, 90, 250, 120);
    coast.cubicTo(300, 150, 250, 200, 280, H);
    coast.lineTo(W, H);
    coast.lineTo(W, 0);
    coast.closeSubpath();
    p.setPen(QPen(Ink, 2));
    p.setBrush(Water);
    p.drawPath(coast);
    p.setBrush(Qt::NoBrush);
    // Each depth line is the coast moved i * 26 pixels right (26, 52, 78) and drawn darker at each
    // step (120 + i * 10: 130, 140, 150), with no brush so only the outline shows.
    for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(Water.darker(120 + i * 10), 1, Qt::DashLine));
        p.drawPath(coast.translated(i * 26, 0));
    }

    // The hidden rocks that only the lit lighthouse shows.
    p.setPen(QPen(Ink, 1.5));
    // Each rock is a cross of two diagonals reaching 5 pixels from its point on each axis.
    for (const QPointF& rock : {QPointF(350, 80), QPointF(372, 96), QPointF(338, 104), QPointF(420, 170)}) {
        p.drawLine(rock + QPointF(-5, -5), rock + QPointF(5, 5));
        p.drawLine(rock + QPointF(-5, 5), rock + QPointF(5, -5));
    }

    // The lighthouse on its point, the house and the pier.
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(QColor(200, 60, 50));
    p.drawRect(QRectF(238, 92, 10, 26));
    p.setBrush(QColor(255, 220, 120));
    p.drawEllipse(QPointF(243, 88), 6, 6);
    p.setBrush(QColor(180, 150, 110));
    p.drawRect(QRectF(150, 96, 40, 26));
    p.drawRect(QRectF(262, 190, 44, 6));

    // The compass rose.
    const QPointF centre(90, 176);
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 34, 34);
    p.setBrush(Ink);
    // One triangle, 34 long to reach the ring, is turned 0, 90, 180 and 270 degrees about the
    // centre; save and restore keep the translate and rotate away from the labels drawn
    // afterwards.
    for (int i = 0; i < 4; ++i) {
        QPainterPath point;
        point.moveTo(0, -34);
        point.lineTo(6, 0);
        point.lineTo(-6, 0);
        point.closeSubpath();
        p.save();
        p.translate(centre);
        p.rotate(90 * i);
        p.drawPath(point);
        p.restore();
    }

    p.setPen(Ink);
    p.setFont(serif(18, true));
    p.drawText(QRectF(10, 10, 170, 30), Qt::AlignLeft, QStringLiteral("Carta do Farol"));
    p.setFont(serif(12));
    p.drawText(QRectF(150, 124, 80, 16), Qt::AlignLeft, QStringLiteral("a casa"));
    p.drawText(QRectF(312, 186, 80, 16), Qt::AlignLeft, QStringLiteral("o cais"));
    p.drawText(QRectF(380, 74, 110, 16), Qt::AlignLeft, QStringLiteral("pedras!"));
}

}  // namespace

QImage chart()
{
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    draw(p);
    p.end();
    return img;
}

QImage framed()
{
    // A 4-pixel border on every side leaves a 36 x 28 window. Smooth transforms make the 502 x 237
    // reduction filter the chart rather than drop pixels.
    QImage img(44, 36, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(img.rect(), QColor(110, 70, 30));
    p.drawImage(QRectF(4, 4, 36, 28), chart());
    p.setPen(QPen(QColor(220, 180, 90), 1));
    // The half-pixel rectangle puts the 1-pixel gold line on columns 3 and 40 and rows 3 and 32,
    // just outside the picture.
    p.drawRect(QRectF(3.5, 3.5, 37, 29));
    p.end();
    return img;
}

}  // namespace DemoChart
