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
    const QFontMetrics metrics(font);
    // A script may put the text anywhere a 32-bit number reaches: its cell is measured in 64 bits,
    // with a cell's height to spare on every side for glyphs that overhang it (italics), and a
    // text that cannot touch the canvas is not drawn. What is drawn then lies near the canvas, so
    // no coordinate below overflows.
    const qint64 margin = metrics.height();
    const qint64 left = qint64(x) - margin;
    const qint64 right = qint64(x) + metrics.horizontalAdvance(text) + margin;
    const qint64 top = qint64(y) - margin;
    const qint64 bottom = qint64(y) + metrics.height() + margin;
    if (right <= 0 || bottom <= 0 || left >= canvas_.width() || top >= canvas_.height())
        return;
    QPainter painter(&canvas_);
    painter.setFont(font);
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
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

#include "moc_SceneCanvas.cpp"
