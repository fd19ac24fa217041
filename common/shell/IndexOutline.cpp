#include "IndexOutline.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int LineRole = Qt::UserRole;

}  // namespace

IndexOutline::IndexOutline(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
}

void IndexOutline::showLines(const QList<IndexLine>& lines)
{
    clear();
    QList<QTreeWidgetItem*> parents;  // the last item of each level so far
    for (int i = 0; i < lines.size(); ++i) {
        const IndexLine& line = lines[i];
        // A line deeper than the rule allows goes under the deepest item there is.
        const qsizetype level = std::min<qsizetype>(line.level, parents.size());
        auto* item = level == 0 ? new QTreeWidgetItem(this) : new QTreeWidgetItem(parents[level - 1]);
        item->setText(0, line.text);
        item->setData(0, LineRole, i);
        parents.resize(level);
        parents.append(item);
    }
    expandAll();
}

int IndexOutline::lineOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, LineRole).toInt() : -1;
}

void IndexOutline::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit lineClicked(lineOf(itemAt(event->position().toPoint())));
}

#include "moc_IndexOutline.cpp"
