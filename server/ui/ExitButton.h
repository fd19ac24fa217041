#pragma once

#include <QImage>
#include <QWidget>

// The exit button: a 37 x 111 picture of three 37 x 37 faces (rest, pressed from row 37, released
// from row 74), of which the control shows the top one. Press and release copy their face over the
// top face within the picture itself.
class ExitButton : public QWidget {
    Q_OBJECT
public:
    ExitButton(QWidget* parent, const QImage& faces, int x, int y);

    // The face shown now (rows 0 to 36 of the picture).
    QImage shownFace() const;

signals:
    void mouseDown();
    void mouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void copyFaceToTop(int fromRow);

    QImage picture_;
};
