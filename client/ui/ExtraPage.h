#pragma once

#include "ButtonFaces.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

// Abook's page 4, "Extra", never shown: the pictures other controls copy: the faces of the small
// and bar buttons, the connection lamp's three faces and the four portraits of the player page.
class ExtraPage : public QWidget {
    Q_OBJECT
public:
    explicit ExtraPage(QWidget* parent = nullptr);

    ButtonFaces smallFaces() const;
    ButtonFaces barFaces() const;
    // The connection lamp's face n, L0 to L2.
    QPixmap lamp(int n) const;
    // The portrait n, Mago0 to Mago3.
    QPixmap portrait(int n) const;

private:
    QLabel* Bt0a = nullptr;
    QLabel* Bt0b = nullptr;
    QLabel* Sb1 = nullptr;
    QLabel* Sbb = nullptr;
    QLabel* L0 = nullptr;
    QLabel* L1 = nullptr;
    QLabel* L2 = nullptr;
    QLabel* Mago0 = nullptr;
    QLabel* Mago1 = nullptr;
    QLabel* Mago2 = nullptr;
    QLabel* Mago3 = nullptr;
};
