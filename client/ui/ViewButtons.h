#pragma once

#include <QObject>

class ButtonFamilies;
class PictureButton;
class QWidget;

// The two page buttons of the right-hand rail: Bt2, the scene or the chat, and Bt4, the settings.
// Their work, run after the family's face and sound, is whoever follows their signals.
class ViewButtons : public QObject {
    Q_OBJECT
public:
    ViewButtons(QWidget* form, ButtonFamilies& buttons);

signals:
    void Bt2Pressed();
    void Bt4Clicked();

private:
    PictureButton* Bt2 = nullptr;
    PictureButton* Bt4 = nullptr;
};
