#pragma once

#include <QObject>

#include <functional>

class QListWidget;

// The click of a list box as its handlers take it: on each left-button release over the list, the
// row of the item clicked, or -1 for a click beside the items.
class ListClicks : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(int row)>;

    // The handler runs for every click on list, as long as the list lives.
    static void follow(QListWidget* list, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListClicks(QListWidget* list, Handler handler);

    QListWidget* list_;
    QObject* viewport_;
    Handler handler_;
};
