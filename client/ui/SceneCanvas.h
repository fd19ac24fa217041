#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

// The scene picture Tela: a 502 x 237 canvas, white at start, shown pixel for pixel and repainted
// after each drawing. Pictures are drawn at their own size, clipped, never scaled. The mouse over
// it is followed (moves without a button too) and reported in canvas pixels.
class SceneCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize Size{502, 237};

    explicit SceneCanvas(QWidget* parent = nullptr);

    const QImage& canvas() const { return canvas_; }

    // A JPEG file opaque at (x, y); false when it does not decode.
    bool drawJpeg(const QString& path, qint32 x, qint32 y);
    // A bitmap file with its magenta pixels see-through; false when it does not decode.
    bool DrawTransparent(const QString& path, qint16 x, qint16 y);
    // A picture already read, with its magenta pixels see-through.
    void DrawTransparent(const QImage& picture, qint16 x, qint16 y);
    // Text with its top-left at (x, y) in the given font and colour, no background; clipped, and
    // not drawn at all where none of it can reach the canvas.
    void drawText(qint32 x, qint32 y, const QString& text, const QFont& font, const QColor& colour);

signals:
    void mouseMoved(int x, int y);
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage canvas_;
};
