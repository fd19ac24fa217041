/*
 * Draws the top 37 x 37 face of its own picture. A press copies rows 37 to 73 over that face and a
 * release copies rows 74 to 110, each repainting at once before its signal. The copy overwrites
 * the rest face, so the rest face is gone after the first press.
 */
#include "ExitButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Face = 37;
}

ExitButton::ExitButton(QWidget* parent, const QImage& faces, int x, int y)
    : QWidget(parent), picture_(faces.convertToFormat(QImage::Format_RGB32))
{
    setObjectName(QStringLiteral("btSair"));
    setGeometry(x, y, Face, Face);
    // A picture of any other size is scaled to 37 x 111 so that the face rows always exist.
    if (picture_.size() != QSize(Face, 3 * Face))
        picture_ = picture_.scaled(Face, 3 * Face);
}

QImage ExitButton::shownFace() const
{
    return picture_.copy(0, 0, Face, Face);
}

void ExitButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(QPoint(0, 0), picture_, QRect(0, 0, Face, Face));
}

void ExitButton::copyFaceToTop(int fromRow)
{
    QPainter p(&picture_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), picture_.copy(0, fromRow, Face, Face));
    p.end();
    repaint();
}

void ExitButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    copyFaceToTop(Face);
    emit mouseDown();
}

void ExitButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    copyFaceToTop(2 * Face);
    emit mouseUp();
}

#include "moc_ExitButton.cpp"
