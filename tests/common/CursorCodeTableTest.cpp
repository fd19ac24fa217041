/*
 * Checks that digits '0' to '7' each map to one standard cursor shape. Any other character gets no
 * shape from shapeOf and the arrow from shapeOrArrow.
 */
#include "CursorCodeTable.h"

#include <gtest/gtest.h>

TEST(CursorCodeTable, EachCodeHasTheStandardCursorAndAnythingElseTheArrow)
{
    // The array is indexed by digit value: '0' is the arrow, '3' the pointing hand and '7' the
    // wait cursor.
    const Qt::CursorShape shapes[] = {Qt::ArrowCursor,        Qt::BlankCursor,     Qt::DragMoveCursor,
                                      Qt::PointingHandCursor, Qt::WhatsThisCursor, Qt::DragCopyCursor,
                                      Qt::ForbiddenCursor,    Qt::WaitCursor};
    for (int code = 0; code < 8; ++code) {
        const QChar digit(u'0' + code);
        EXPECT_EQ(CursorCodeTable::shapeOf(digit), shapes[code]) << code;
        EXPECT_EQ(CursorCodeTable::shapeOrArrow(digit), shapes[code]) << code;
    }
    // '8' and '/' sit just outside the digit range; a null QChar and a space also fall back to the
    // arrow.
    for (const QChar other : {QChar(u'8'), QChar(u'/'), QChar(u'a'), QChar(), QChar(u' ')}) {
        EXPECT_FALSE(CursorCodeTable::shapeOf(other)) << int(other.unicode());
        EXPECT_EQ(CursorCodeTable::shapeOrArrow(other), Qt::ArrowCursor) << int(other.unicode());
    }
}
