#include "ListClicks.h"

#include <QListWidget>
#include <QMouseEvent>

ListClicks::ListClicks(QListWidget* list, Handler handler)
    : QObject(list), list_(list), handler_(std::move(handler))
{
    list_->viewport()->installEventFilter(this);
}

void ListClicks::follow(QListWidget* list, Handler handler)
{
    new ListClicks(list, std::move(handler));
}

bool ListClicks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QListWidgetItem* item = list_->itemAt(mouse->position().toPoint());
            handler_(item ? list_->row(item) : -1);
        }
    }
    return QObject::eventFilter(watched, event);
}
