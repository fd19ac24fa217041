/*
 * Shows the face at x 0 of the button's own picture and reports presses and releases as signals.
 * showFace copies any face over that visible face, so the picture itself holds whatever face was
 * shown last.
 */
#include "SpriteButton.h"

#include "SkinLayout.h"

#include <QMouseEvent>
#include <QPainter>

SpriteButton::SpriteButton(QWidget* parent, const QString& name, QPoint at, QImage picture)
    : QLabel(parent),
      picture_(std::move(picture).convertToFormat(QImage::Format_RGB32))  // the artwork is 256-colour
{
    setObjectName(name);
    setGeometry(QRect(at, SkinLayout::SpriteFace));
    setPixmap(QPixmap::fromImage(picture_.copy(QRect(QPoint(0, 0), SkinLayout::SpriteFace))));
    setCursor(Qt::DragMoveCursor);
}

void SpriteButton::showFace(int x)
{
    // The face is copied out before the painting, so the painter does not overwrite the source
    // while drawing it.
    const QImage face = picture_.copy(QRect(QPoint(x, 0), SkinLayout::SpriteFace));
    {
        QPainter painter(&picture_);
        // Source mode replaces the pixels instead of blending them with the face underneath.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, face);
    }
    setPixmap(QPixmap::fromImage(face));
    repaint();
}

void SpriteButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseDown(this);
}

void SpriteButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseUp(this);
}

#include "moc_SpriteButton.cpp"
