#include "SceneCanvas.h"

#include "ScenePictures.h"

#include <QMouseEvent>
#include <QPainter>

SceneCanvas::SceneCanvas(QWidget* parent) : QWidget(parent), canvas_(Size, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("Tela"));
    setFixedSize(Size);
    canvas_.fill(Qt::white);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool SceneCanvas::drawJpeg(const QString& path, qint32 x, qint32 y)
{
    const QImage picture = ScenePictures::loadJpeg(path);
    if (picture.isNull())
        return false;
    ScenePictures::drawOpaque(canvas_, x, y, picture);
    update();
    return true;
}

bool SceneCanvas::DrawTransparent(const QString& path, qint16 x, qint16 y)
{
    const QImage picture = ScenePictures::loadBitmap(path);
    if (picture.isNull())
        return false;
    DrawTransparent(picture, x, y);
    return true;
}

void SceneCanvas::DrawTransparent(const QImage& picture, qint16 x, qint16 y)
{
    ScenePictures::DrawTransparent(canvas_, x, y, picture);
    update();
}

void SceneCanvas::drawText(qint32 x, qint32 y, const QString& text, const QFont& font, const QColor& colour)
{
    QPainter painter(&canvas_);
    painter.setFont(font);
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    const QFontMetrics metrics(font);
    // Placed by its top-left corner, as the text's cell starts there.
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    painter.end();
    update();
}

void SceneCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_);
}

void SceneCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseMoved(at.x(), at.y());
}

void SceneCanvas::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->button(), event->modifiers());
}

void SceneCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press like any other.
    emit mousePressed(event->button(), event->modifiers());
}
