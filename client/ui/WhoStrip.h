#pragma once

#include <QImage>
#include <QObject>

class ButtonFamilies;
class PictureButton;
class QLabel;
class QWidget;

// The who-is-here strip Imgf (a photo of 40 pixels per player in the place) with its work bitmap
// WhoBitmap, and the player button Bt3 with the label Label10 that names the player picked last.
class WhoStrip : public QObject {
    Q_OBJECT
public:
    WhoStrip(QWidget* form, ButtonFamilies& buttons);

    // Fills the whole strip with the ColourKey: nobody shown.
    void clear();

    QLabel* Imgf = nullptr;
    PictureButton* Bt3 = nullptr;
    QLabel* Label10 = nullptr;
    QImage WhoBitmap;
};
