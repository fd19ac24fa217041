#pragma once

#include <QObject>

class ButtonFamilies;
class QPlainTextEdit;
class QWidget;
class SpriteButton;

// The chat input line Memo1 below the scene, and the buttons that send its text as a private
// message (Bs3) or as mail (Email), and save the chat view (K7).
class ChatStrip : public QObject {
    Q_OBJECT
public:
    ChatStrip(QWidget* form, ButtonFamilies& buttons);

    QPlainTextEdit* Memo1 = nullptr;
    SpriteButton* Bs3 = nullptr;
    SpriteButton* Email = nullptr;
    SpriteButton* K7 = nullptr;
};
