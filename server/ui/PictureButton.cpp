/*
 * A label that works as a two-face button. A press shows the pressed picture and emits mouseDown.
 * A release shows the released picture again and emits mouseUp, then clicked only if the pointer
 * is still over the label.
 */
#include "PictureButton.h"

#include <QMouseEvent>

PictureButton::PictureButton(QWidget* parent, const QString& name, int x, int y, const QPixmap& released,
                             const QPixmap& pressed)
    : QLabel(parent), released_(released), pressed_(pressed)
{
    setObjectName(name);
    setGeometry(x, y, 18, 14);
    setPixmap(released_);
    setCursor(Qt::DragMoveCursor);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    setPixmap(pressed_);
    // Painted at once rather than queued, so the pressed face shows even while a mouseDown handler
    // is busy.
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
