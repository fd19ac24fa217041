#pragma once

#include <QObject>

class ButtonFamilies;
class PictureButton;
class QWidget;
class SpriteButton;

// The e-book reader's buttons on the right-hand rail: the reader Bt1, the manual Menu and the news
// News; and Para, which stops the web view, on the status line.
class ReaderButtons : public QObject {
    Q_OBJECT
public:
    ReaderButtons(QWidget* form, ButtonFamilies& buttons);

    PictureButton* Bt1 = nullptr;
    SpriteButton* Menu = nullptr;
    SpriteButton* News = nullptr;
    PictureButton* Para = nullptr;
};
