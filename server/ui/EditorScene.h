#pragma once

#include <QImage>
#include <QWidget>

// The content editor's scene Tela, 502 x 237: black until a picture is shown, then that picture
// stretched to the scene. The hot-area rectangle, its handle and the link picture lie over it, in
// its pixel coordinates.
class EditorScene : public QWidget {
    Q_OBJECT
public:
    EditorScene(QWidget* parent, int x, int y);

    void showPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
