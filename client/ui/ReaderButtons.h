#pragma once

#include <QObject>

class ButtonFamilies;
class EbookReader;
class EventGuard;
class PictureButton;
class QWidget;
class SpriteButton;

// The e-book reader's buttons on the right-hand rail: the reader Bt1, the manual Menu and the news
// News; and Para, which stops the web view, on the status line. Their work runs after the family's
// face and sound: Bt1 and Para on the click, Menu and News on the press.
class ReaderButtons : public QObject {
    Q_OBJECT
public:
    // The reader and the guard must outlive the buttons.
    ReaderButtons(QWidget* form, ButtonFamilies& buttons, EbookReader& reader, EventGuard& guard);

    void Bt1Click();
    void MenuMouseDown();
    void MenuMouseUp();
    void NewsMouseDown();
    void NewsMouseUp();
    void ParaClick();

private:
    EbookReader& reader_;
    EventGuard& guard_;
    PictureButton* Bt1 = nullptr;
    SpriteButton* Menu = nullptr;
    SpriteButton* News = nullptr;
    PictureButton* Para = nullptr;
};
