#include "IndexOutline.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int LineRole = Qt::UserRole;

}  // namespace

IndexOutline::IndexOutline(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // Each line is shown whole: a line wider than the outline scrolls sideways (showLines widens
    // the column to the widest line; it still fills the outline, so a click beside a short line
    // opens it).
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
    header()->setMinimumSectionSize(sizeHintForColumn(0));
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
