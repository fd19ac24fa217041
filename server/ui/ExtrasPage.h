#pragma once

#include "ButtonFaces.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

// The main area's hidden page: it holds the pictures that other controls copy, the picture-button
// faces Bt0a and Bt0b and the three lamp pictures Lzoff, Lzverm and Lzazul.
class ExtrasPage : public QWidget {
    Q_OBJECT
public:
    explicit ExtrasPage(QWidget* parent = nullptr);

    // Bt0a released, Bt0b pressed.
    ButtonFaces buttonFaces() const;
    QPixmap lampOff() const;
    QPixmap lampRed() const;
    QPixmap lampBlue() const;

private:
    QLabel* Bt0a = nullptr;
    QLabel* Bt0b = nullptr;
    QLabel* Lzoff = nullptr;
    QLabel* Lzverm = nullptr;
    QLabel* Lzazul = nullptr;
};
