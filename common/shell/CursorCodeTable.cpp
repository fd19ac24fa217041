#include "CursorCodeTable.h"

namespace CursorCodeTable {

namespace {

// Arrow, none (hidden), drag, hand point, help, multiple drag, no drop, database wait.
constexpr Qt::CursorShape Shapes[] = {Qt::ArrowCursor,        Qt::BlankCursor,     Qt::DragMoveCursor,
                                      Qt::PointingHandCursor, Qt::WhatsThisCursor, Qt::DragCopyCursor,
                                      Qt::ForbiddenCursor,    Qt::WaitCursor};

}  // namespace

std::optional<Qt::CursorShape> shapeOf(QChar code)
{
    const int index = code.unicode() - u'0';
    if (index < 0 || index >= int(std::size(Shapes)))
        return std::nullopt;
    return Shapes[index];
}

Qt::CursorShape shapeOrArrow(QChar code)
{
    return shapeOf(code).value_or(Qt::ArrowCursor);
}

}  // namespace CursorCodeTable
