#pragma once

#include <QString>

#include <optional>

class ServerLink;
class Sons;
class StatusSink;
struct ClientSettings;
struct OwnPlayerState;

// The chat input line Memo1 and what sends its text: Enter as a chat line, the button Bs3 as a
// private message, Email as mail (or, with an empty line, the request for the stored mail). The
// window reads the line once per event and passes its text; line breaks in it go out as CR LF.
// Each of these keeps the text it sent as the last sent line, which F12 brings back.
class ChatInput {
public:
    ChatInput(const ClientSettings& settings, const OwnPlayerState& player, ServerLink& link,
              StatusSink& status, Sons& sons);

    // Return or the keypad's Enter, with any modifiers.
    static bool isEnter(int key);

    // Memo1KeyDown, key a Qt::Key code. Shift, Ctrl, Alt, AltGr and Caps Lock: nothing. F12: sound
    // "enter", and the last sent line is returned for the input line. Enter: sound "enter", the last
    // sent line := text, and "msg:" + Nick + ": " + text is sent as it stands, connected or not;
    // an auto-repeated Enter does nothing (one line per press). Any other key: sound "tecla".
    // Sounds play over those still playing.
    std::optional<QString> Memo1KeyDown(int key, bool autoRepeat, const QString& text);

    // Memo1KeyUp: true when the input line is to be emptied (Enter released).
    bool Memo1KeyUp(int key, bool autoRepeat) const;

    // Bs3MouseDown: with a filled Edit3 while connected, "pvt:" + Label10 + "|" + text. True when
    // it went out: the input line is then emptied and takes the focus.
    bool Bs3MouseDown(const QString& text, const QString& edit3, const QString& label10);

    // EmailMouseDown: an empty line asks for the stored mail ("tml:"), connected or not; otherwise,
    // with a filled Edit3 while connected, "eml:" + Edit3 + "|" + text and "E-mail enviado...".
    // True when a mail went out: the input line is then emptied and takes the focus.
    bool EmailMouseDown(const QString& text, const QString& edit3);

    const QString& lastSent() const { return lastSent_; }

private:
    // A refused send ends the message there: the last sent line stays as it was.
    bool sendTyped(const QString& message, const QString& text);

    const ClientSettings& settings_;
    const OwnPlayerState& player_;
    ServerLink& link_;
    StatusSink& status_;
    Sons& sons_;
    QString lastSent_;
};
