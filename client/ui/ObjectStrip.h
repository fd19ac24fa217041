#pragma once

#include <QObject>

class QLabel;
class QWidget;

// The player's object strip Objs below the side notebook (five slots of 40 pixels, see-through at
// ColourKey pixels), and the drag icon Panel1 with its picture Image3, parked outside the skin.
class ObjectStrip : public QObject {
    Q_OBJECT
public:
    explicit ObjectStrip(QWidget* form);

    QLabel* Objs = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Image3 = nullptr;
};
