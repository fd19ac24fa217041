#pragma once

#include <QPoint>
#include <QString>

#include <optional>

// The content editor's hot-area rectangle over the scene and its resize handle, in pixels of the
// scene: what a link line shows, how a drag of the rectangle or of its handle moves it, and the
// coordinates it writes back into the line. The rectangle's right edge (left + width) never passes
// 501, its bottom edge 236.
class HotAreaRectangle {
public:
    static constexpr int SceneWidth = 502;
    static constexpr int SceneHeight = 237;
    // The handle is a square of this side inside the rectangle's bottom-right corner.
    static constexpr int HandleSize = 7;

    HotAreaRectangle() = default;

    // The rectangle of a link line read by fixed columns; nullopt when any of its four coordinates
    // is not a number. A typed line that does not fit the scene is shown inside it: its width and
    // height cut to the scene, then the rectangle moved in, so nothing negative or outside the
    // scene is ever written back. A line that fits is shown as it is.
    static std::optional<HotAreaRectangle> fromLinkLine(const QString& line);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The handle's top-left corner.
    QPoint handle() const { return handle_; }

    // A mouse move while the rectangle is dragged: dx, dy from the press point (which stays where
    // it was pressed on the rectangle). The rectangle stays inside the scene; the handle follows.
    void move(int dx, int dy);

    // A mouse move while the handle is dragged: the handle moves by dx, dy from its press point
    // and the rectangle's bottom-right corner follows it. A handle pulled more than its size past
    // the left (or top) edge jumps to the other side of that edge.
    void resize(int dx, int dy);

    // The link line with the rectangle's coordinates, the rest of the line unchanged.
    QString rewrite(const QString& line) const;

private:
    HotAreaRectangle(int left, int top, int width, int height);
    void placeHandle();

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    QPoint handle_;
};
