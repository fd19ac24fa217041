/*
 * Tela paints black when it has no picture, otherwise the picture stretched smoothly over the
 * whole widget; showPicture stores the picture and schedules a repaint.
 */
#include "EditorScene.h"

#include "HotAreaRectangle.h"

#include <QPainter>

EditorScene::EditorScene(QWidget* parent, int x, int y) : QWidget(parent)
{
    setObjectName(QStringLiteral("Tela"));
    setGeometry(x, y, HotAreaRectangle::SceneWidth, HotAreaRectangle::SceneHeight);
    // Every paint covers the whole widget, which the opaque attribute relies on.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EditorScene::showPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void EditorScene::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (picture_.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), picture_);
}

#include "moc_EditorScene.cpp"
