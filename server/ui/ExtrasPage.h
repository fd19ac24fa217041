#pragma once

#include <QWidget>

class QLabel;

// The main area's hidden page: it holds the pictures that other controls copy, the picture-button
// faces and the three lamp pictures.
class ExtrasPage : public QWidget {
    Q_OBJECT
public:
    explicit ExtrasPage(QWidget* parent = nullptr);

    QLabel* Bt0a = nullptr;
    QLabel* Bt0b = nullptr;
    QLabel* Lzoff = nullptr;
    QLabel* Lzverm = nullptr;
    QLabel* Lzazul = nullptr;
};
