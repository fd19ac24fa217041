#pragma once

#include <QObject>

class ButtonFamilies;
class PictureButton;
class QWidget;

// The two page buttons of the right-hand rail: Bt2, the scene or the chat, and Bt4, the settings.
class ViewButtons : public QObject {
    Q_OBJECT
public:
    ViewButtons(QWidget* form, ButtonFamilies& buttons);

    PictureButton* Bt2 = nullptr;
    PictureButton* Bt4 = nullptr;
};
