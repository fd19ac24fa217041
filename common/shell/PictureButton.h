#pragma once

#include "ButtonFaces.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>

// A picture button the size of its faces: it rests on its released face; a mouse press shows the
// pressed face and reports the press at once (the button's work runs then); the release shows the
// released face again. The release reaches the button wherever the mouse is let go; a release over
// the button also reports a click, for the one button that works on its click.
class PictureButton : public QLabel {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, const QString& name, int x, int y, const ButtonFaces& faces);

    // A button with its caption beside it, captionOffset pixels right of the button's left edge, in
    // the window's own font.
    static PictureButton* withCaption(QWidget* parent, const QString& name, int x, int y,
                                      const ButtonFaces& faces, const QString& caption, int captionOffset,
                                      const QColor& colour = Qt::black);

signals:
    void mouseDown(PictureButton* sender);
    void mouseUp(PictureButton* sender);
    void clicked(PictureButton* sender);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap released_;
    QPixmap pressed_;
};
