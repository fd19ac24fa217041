#pragma once

#include <QColor>
#include <QWidget>

// The toolkit's gauge without text: a bar that fills from the left in proportion to its position
// within 0 to maximum. The position is kept inside that range; a maximum of 0 or less shows an
// empty bar (a download whose length is not known).
class Gauge : public QWidget {
    Q_OBJECT
public:
    explicit Gauge(QWidget* parent = nullptr);

    qint64 maximum() const { return maximum_; }
    qint64 position() const { return position_; }
    void setMaximum(qint64 maximum);
    void setPosition(qint64 position);

    // The filled part, from 0 to 1.
    double fraction() const;

    // The bar's colour and the colour of its empty part (navy on white unless set).
    void setColours(const QColor& fore, const QColor& back);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 maximum_ = 100;
    qint64 position_ = 0;
    QColor fore_{0, 0, 128};
    QColor back_{Qt::white};
};
