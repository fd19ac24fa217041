#pragma once

#include <QImage>
#include <QLabel>

// A sprite button: 23 x 22 pixels on the skin showing the left face of its own 69 x 22 picture,
// which holds the resting face at x = 0, the sunk one at x = 23 and the lit one at x = 46. Its
// family copies a face over the visible one on press and release; the button only reports them.
class SpriteButton : public QLabel {
    Q_OBJECT
public:
    SpriteButton(QWidget* parent, const QString& name, QPoint at, QImage picture);

    // Copies the 23 x 22 face at x over the visible face at x = 0, and repaints the button.
    void showFace(int x);

    const QImage& picture() const { return picture_; }

signals:
    void mouseDown(SpriteButton* sender);
    void mouseUp(SpriteButton* sender);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};
