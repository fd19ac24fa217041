#pragma once

#include <QObject>

class ButtonFamilies;
class PictureButton;
class QWidget;

// The two page buttons of the right-hand rail: Bt2, the scene or the chat, and Bt4, the settings.
// Each signals its press or click after the family's face and sound; whoever follows it does the work.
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
