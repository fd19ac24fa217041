/*
 * Splits a position's link lines into at most 15 rows of fields and finds the row whose area holds
 * a point.
 */
#include "LinkTable.h"

#include <algorithm>

void LinkTable::load(const PositionFile& position)
{
    rows_.fill({});
    // Six lines give 2 rows, three give 0 and twenty give 15.
    count_ = std::clamp(int(position.lines().size()) - PositionFile::FirstLinkLine, 0, Rows);
    for (int row = 0; row < count_; ++row)
        rows_[static_cast<size_t>(row)] = LinkLine::splitClient(position.line(PositionFile::FirstLinkLine + row));
}

int LinkTable::hitTest(int x, int y) const
{
    using namespace LinkLine;
    const QString xs = coordinateText(x);
    const QString ys = coordinateText(y);
    int hit = -1;
    // There is no early exit, so a later matching row replaces an earlier one and the last match
    // wins.
    for (int index = 0; index < count_; ++index) {
        const ClientFields& fields = row(index);
        if (xs > fields[Left] && xs < fields[Right] && ys > fields[Top] && ys < fields[Bottom])
            hit = index;
    }
    return hit;
}
