#include "ListClicks.h"

#include <QListWidget>
#include <QMouseEvent>

ListClicks::ListClicks(QListWidget* list, Handler handler)
    : QObject(list), list_(list), viewport_(list->viewport()), handler_(std::move(handler))
{
    viewport_->installEventFilter(this);
}

void ListClicks::follow(QListWidget* list, Handler handler)
{
    new ListClicks(list, std::move(handler));
}

bool ListClicks::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport is compared by its address only: while the list is being destroyed it still
    // sends events to its children's filters, and by then it is no longer a list to call.
    if (event->type() == QEvent::MouseButtonRelease && watched == viewport_) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QListWidgetItem* item = list_->itemAt(mouse->position().toPoint());
            handler_(item ? list_->row(item) : -1);
        }
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_ListClicks.cpp"
