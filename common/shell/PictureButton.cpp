/*
 * A QLabel that works as a picture button: a press shows the pressed face and emits mouseDown, and
 * a release shows the released face and emits mouseUp, plus clicked when the release lands inside
 * the button's own rectangle.
 */
#include "PictureButton.h"

#include "Fonts.h"
#include "UiStyle.h"

#include <QMouseEvent>

PictureButton::PictureButton(QWidget* parent, const QString& name, int x, int y, const ButtonFaces& faces)
    : QLabel(parent), released_(faces.released), pressed_(faces.pressed)
{
    setObjectName(name);
    // Sized to the released face; the pressed face is drawn in the same rectangle.
    setGeometry(QRect(QPoint(x, y), released_.size()));
    setPixmap(released_);
    setCursor(Qt::DragMoveCursor);
}

PictureButton* PictureButton::withCaption(QWidget* parent, const QString& name, int x, int y,
                                          const ButtonFaces& faces, const QString& caption, int captionOffset,
                                          const QColor& colour)
{
    auto* button = new PictureButton(parent, name, x, y, faces);
    UiStyle::caption(parent, caption, x + captionOffset, y, Fonts::formFont(), colour);
    return button;
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    setPixmap(pressed_);
    // repaint draws at once, so the pressed face is on screen before the handlers of mouseDown
    // run, where the button's work is done.
    repaint();
    event->accept();
    emit mouseDown(this);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    setPixmap(released_);
    event->accept();
    emit mouseUp(this);
    if (rect().contains(event->position().toPoint()))
        emit clicked(this);
}

#include "moc_PictureButton.cpp"
