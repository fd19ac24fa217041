/*
 * Paints a rectangle filled with the brush colour and a black pen.
 */
#include "Shape.h"

#include <QPainter>

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::setBrushColor(const QColor& colour)
{
    if (colour == brush_)
        return;
    brush_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(brush_);
    // Shrinking by one keeps the right and bottom border inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "moc_Shape.cpp"
