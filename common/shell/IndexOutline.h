#pragma once

#include "IndexLine.h"

#include <QList>
#include <QTreeWidget>

// The e-book readers' index outline: one item per index line, each at its level under the last
// item of the level above, every item expanded, no header; a line wider than the outline is shown
// whole and the outline scrolls sideways. The outline shows the lines; whoever
// read them keeps them. A click reports the number of the line clicked (from 0), or -1 for a click
// beside the entries.
class IndexOutline : public QTreeWidget {
    Q_OBJECT
public:
    explicit IndexOutline(QWidget* parent = nullptr);

    // Replaces the items. The lines obey the level rule (IndexLine::readIndex gives them so).
    void showLines(const QList<IndexLine>& lines);

    // The number of the line an item shows; -1 for none.
    static int lineOf(const QTreeWidgetItem* item);

signals:
    void lineClicked(int line);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
