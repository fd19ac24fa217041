#pragma once

#include <QWidget>

// The shapes the content editor lays over its scene: the hot-area rectangle Shp1 (a dotted
// outline, one pixel wide, that inverts what lies under it, with nothing filled) and its resize
// handle Shp2 (a 7 x 7 yellow square with a gray border under the drag cursor). Each takes the
// presses on its whole area and reports every mouse move over it, and all moves while it holds
// the mouse, in its own coordinates as it stands at that moment (it may have moved since).
class SceneShape : public QWidget {
    Q_OBJECT
public:
    enum class Look { HotArea, Handle };

    SceneShape(QWidget* scene, const QString& name, Look look);

signals:
    void mouseMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintHotArea();
    void paintHandle();

    Look look_;
};
