#include "SceneShape.h"

#include "HotAreaRectangle.h"

#include <QMouseEvent>
#include <QPainter>

SceneShape::SceneShape(QWidget* scene, const QString& name, Look look) : QWidget(scene), look_(look)
{
    setObjectName(name);
    if (look_ == Look::HotArea) {
        // The cursor over the rectangle previews its link's cursor at every move.
        setMouseTracking(true);
    } else {
        resize(HotAreaRectangle::HandleSize, HotAreaRectangle::HandleSize);
        setCursor(Qt::DragMoveCursor);
    }
    hide();
}

void SceneShape::paintEvent(QPaintEvent*)
{
    if (look_ == Look::HotArea)
        paintHotArea();
    else
        paintHandle();
}

void SceneShape::paintHotArea()
{
    // Every other pixel of the border, each painted once: a pixel inverted twice would vanish.
    const int w = width();
    const int h = height();
    QList<QPoint> dots;
    auto dot = [&dots](int x, int y) {
        if ((x + y) % 2 == 0)
            dots.append(QPoint(x, y));
    };
    for (int x = 0; x < w; ++x) {
        dot(x, 0);
        if (h > 1)
            dot(x, h - 1);
    }
    for (int y = 1; y < h - 1; ++y) {
        dot(0, y);
        if (w > 1)
            dot(w - 1, y);
    }
    QPainter p(this);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(Qt::black);
    p.drawPoints(dots.constData(), int(dots.size()));
}

void SceneShape::paintHandle()
{
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 0));
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SceneShape::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void SceneShape::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void SceneShape::mouseMoveEvent(QMouseEvent* event)
{
    // Taken from the global position: the shape follows the mouse, so a move reported before the
    // shape last moved must still give the pointer's place on it as it stands now.
    const QPoint p = mapFromGlobal(event->globalPosition().toPoint());
    event->accept();
    emit mouseMoved(p.x(), p.y());
}

#include "moc_SceneShape.cpp"
