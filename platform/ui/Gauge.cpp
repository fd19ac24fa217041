/*
 * Draws the gauge: each setter stores its value and calls update() to repaint, and paintEvent
 * draws a framed box filled from the left in proportion to fraction().
 */
#include "Gauge.h"

#include <QPainter>

#include <algorithm>

Gauge::Gauge(QWidget* parent) : QWidget(parent) {}

void Gauge::setMaximum(qint64 maximum)
{
    maximum_ = maximum;
    // Re-clamps the old position to the new range; e.g. position 80 with a new maximum of 50
    // becomes 50.
    setPosition(position_);
    update();
}

void Gauge::setPosition(qint64 position)
{
    position_ = std::clamp<qint64>(position, 0, std::max<qint64>(maximum_, 0));
    update();
}

void Gauge::setColours(const QColor& fore, const QColor& back)
{
    fore_ = fore;
    back_ = back;
    update();
}

double Gauge::fraction() const
{
    return maximum_ > 0 ? static_cast<double>(position_) / static_cast<double>(maximum_) : 0.0;
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect inside = rect().adjusted(0, 0, -1, -1);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(back_);
    p.drawRect(inside);
    // The frame takes the edge pixels, so with a 101-pixel-wide widget (inside width 100) and
    // fraction 0.5 the fill is 0.5 × 99, truncated to 49 pixels.
    const int filled = static_cast<int>(fraction() * (inside.width() - 1));
    if (filled > 0)
        p.fillRect(QRect(1, 1, filled, inside.height() - 1), fore_);
}

#include "moc_Gauge.cpp"
