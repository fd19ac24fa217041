#include "WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

namespace {
const char* const MovesProperty = "windowDragMoves";
}

WindowDrag::WindowDrag(QWidget& form, QObject* parent) : QObject(parent), form_(form) {}

void WindowDrag::ImpMouseDown(int x, int y)
{
    state_.x0 = x;
    state_.y0 = y;
    state_.active = 1;
}

void WindowDrag::ImpMouseMove(int x, int y)
{
    if (state_.active != 1)
        return;
    // The control moves with the form, so the pointer stays over the same skin pixel and the press
    // point holds for the whole drag.
    QPoint topLeft = form_.pos();
    if (x != state_.x0)
        topLeft.rx() += x - state_.x0;
    if (y != state_.y0)
        topLeft.ry() += y - state_.y0;
    if (topLeft != form_.pos())
        form_.move(topLeft);
}

void WindowDrag::ImpMouseUp()
{
    state_.active = 0;
}

void WindowDrag::bindDrag(QWidget* control)
{
    control->setProperty(MovesProperty, true);
    control->installEventFilter(this);
}

void WindowDrag::bindPressRelease(QWidget* control)
{
    control->setProperty(MovesProperty, false);
    control->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return false;
    switch (event->type()) {
        // The second press of a double click is a press like any other.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            ImpMouseDown(p.x(), p.y());
            break;
        }
        case QEvent::MouseMove:
            if (control->property(MovesProperty).toBool()) {
                // Taken from the global position, so that a move the window system has not yet
                // reported still gives the pointer's place on the control as it stands now.
                const auto* mouse = static_cast<QMouseEvent*>(event);
                const QPoint p = control->mapFromGlobal(mouse->globalPosition().toPoint());
                ImpMouseMove(p.x(), p.y());
            }
            break;
        case QEvent::MouseButtonRelease:
            ImpMouseUp();
            break;
        default:
            break;
    }
    return false;
}

#include "moc_WindowDrag.cpp"
