#pragma once

#include <QWidget>

class QLabel;

// Abook1's page 3, beside the player page: the viewed player's photo Img4, hidden until one loads.
class PhotoPage : public QWidget {
    Q_OBJECT
public:
    explicit PhotoPage(QWidget* parent = nullptr);

    // Img4 is made visible and loads the JPEG picture at path, stretched; a picture that does not
    // decode leaves the previous one.
    void showPhoto(const QString& path);
    // Img4 is hidden.
    void hidePhoto();

private:
    QLabel* Img4 = nullptr;
};
