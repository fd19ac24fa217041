#pragma once

#include <QObject>
#include <QString>

#include <functional>

class ButtonFamilies;
class ChatInput;
class ChatLog;
class EventGuard;
class PlayerPage;
class QColor;
class QKeyEvent;
class QPlainTextEdit;
class QWidget;
class SpriteButton;
class WhoStrip;

// The chat input line Memo1 below the scene, and the buttons that send its text as a private
// message (Bs3) or as mail (Email), and save the chat view (K7).
class ChatStrip : public QObject {
    Q_OBJECT
public:
    ChatStrip(QWidget* form, ButtonFamilies& buttons);

    // The core's chat, and the strip and page whose nicks it reads: the player page's nick field
    // and the who-is-here strip's player picked last.
    void bindChat(ChatInput& input, ChatLog& log, EventGuard& guard, const PlayerPage& playerPage,
                  const WhoStrip& whoStrip);

    // The input line takes the focus.
    void focusInput();
    // The input line's background, the skin's colour.
    void setBaseColour(const QColor& colour);

    // The keys of the input line. Enter's line break is not typed.
    bool Memo1KeyDown(QKeyEvent* event);
    void Memo1KeyUp(QKeyEvent* event);
    void Bs3MouseDown(SpriteButton* sender);
    void EmailMouseDown(SpriteButton* sender);
    void K7MouseUp(SpriteButton* sender);

    // The file the chat is saved to, empty when the player cancels: the save dialog, unless a test
    // gives the name.
    std::function<QString()> chooseSaveFile;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString askSaveFile();
    void emptyInput();

    QWidget* form_;
    ChatInput* input_ = nullptr;
    ChatLog* log_ = nullptr;
    EventGuard* guard_ = nullptr;
    const PlayerPage* playerPage_ = nullptr;
    const WhoStrip* whoStrip_ = nullptr;

    QPlainTextEdit* Memo1 = nullptr;
    SpriteButton* Bs3 = nullptr;
    SpriteButton* Email = nullptr;
    SpriteButton* K7 = nullptr;
};
