#pragma once

#include <QColor>
#include <QWidget>

// The toolkit's shape control: a rectangle filled with its brush colour inside a one-pixel black
// border. The e-book readers use it as their busy lamp.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);

    QColor brushColor() const { return brush_; }
    void setBrushColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_ = Qt::white;
};
