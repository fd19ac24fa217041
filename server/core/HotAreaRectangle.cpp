/*
 * Keeps the editor's hot-area rectangle and its resize handle in scene pixels. fromLinkLine builds
 * one from the coordinates a link line reads, move and resize change it as drags arrive, and
 * rewrite puts its four numbers back into a line. placeHandle sets the handle from the rectangle
 * after construction and each move, while resize sets the handle first and derives width and
 * height from it.
 */
#include "HotAreaRectangle.h"

#include "LinkLine.h"

#include <algorithm>

namespace {

// The largest right and bottom edges.
constexpr int LastColumn = HotAreaRectangle::SceneWidth - 1;
constexpr int LastRow = HotAreaRectangle::SceneHeight - 1;

}  // namespace

HotAreaRectangle::HotAreaRectangle(int left, int top, int width, int height)
    : left_(left), top_(top), width_(width), height_(height)
{
    placeHandle();
}

std::optional<HotAreaRectangle> HotAreaRectangle::fromLinkLine(const QString& line)
{
    const LinkLine::EditorReading reading = LinkLine::readEditor(line);
    if (!reading.rectangle)
        return std::nullopt;
    const auto& r = *reading.rectangle;
    // A typed right edge left of the typed left edge gives width 0, and a width wider than the
    // scene is cut to LastColumn.
    const int width = std::clamp(r.right - r.left, 0, LastColumn);
    const int height = std::clamp(r.bottom - r.top, 0, LastRow);
    // The left is clamped after the width so that the right edge fits: width 30 with left 490
    // allows at most 501 - 30 = 471, so the rectangle is moved in to 471.
    return HotAreaRectangle(std::clamp(r.left, 0, LastColumn - width), std::clamp(r.top, 0, LastRow - height),
                            width, height);
}

void HotAreaRectangle::placeHandle()
{
    handle_ = QPoint(left_ + width_ - HandleSize, top_ + height_ - HandleSize);
}

void HotAreaRectangle::move(int dx, int dy)
{
    left_ += dx;
    top_ += dy;
    if (left_ < 0)
        left_ = 0;
    if (top_ < 0)
        top_ = 0;
    // The same bound as fromLinkLine: width 30 gives a largest left of 502 - 30 - 1 = 471, keeping
    // the right edge at 501.
    if (left_ > SceneWidth - width_ - 1)
        left_ = SceneWidth - width_ - 1;
    if (top_ > SceneHeight - height_ - 1)
        top_ = SceneHeight - height_ - 1;
    placeHandle();
}

void HotAreaRectangle::resize(int dx, int dy)
{
    QPoint h = handle_ + QPoint(dx, dy);
    // Example: left 10 and the handle pulled to x 2, below 10 - 7 = 3, puts the handle at 17,
    // giving width 17 + 7 - 10 = 14.
    if (h.x() < left_ - HandleSize)
        h.setX(left_ + HandleSize);
    if (h.y() < top_ - HandleSize)
        h.setY(top_ + HandleSize);
    h.setX(std::min(h.x(), SceneWidth - HandleSize - 1));
    h.setY(std::min(h.y(), SceneHeight - HandleSize - 1));
    handle_ = h;
    width_ = h.x() + HandleSize - left_;
    height_ = h.y() + HandleSize - top_;
}

QString HotAreaRectangle::rewrite(const QString& line) const
{
    return LinkLine::rewriteCoordinates(line, left_, top_, width_, height_);
}
