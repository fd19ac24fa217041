#pragma once

#include <QWidget>

class QLabel;

// Abook1's page 3, beside the player page: the viewed player's photo Img4, hidden until one loads.
class PhotoPage : public QWidget {
    Q_OBJECT
public:
    explicit PhotoPage(QWidget* parent = nullptr);

    QLabel* Img4 = nullptr;
};
