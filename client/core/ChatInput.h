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

    // A key pressed in the input line, key a Qt::Key code. Shift, Ctrl, Alt, AltGr and Caps Lock: nothing.
    // F12: sound "enter", and the last sent line is returned for the input line. Enter: sound "enter", the
    // last sent line := text, and "msg:" + Nick + ": " + text is sent as it stands, connected or not; an
    // auto-repeated Enter does nothing (one line per press). Any other key: sound "tecla". Sounds play over
    // those still playing.
    std::optional<QString> keyPressed(int key, bool autoRepeat, const QString& text);

    // A key released in the input line: true when the line is to be emptied (Enter released).
    bool keyReleased(int key, bool autoRepeat) const;

    // The private message: with a filled nick field (the player page's Edit3) while connected,
    // "pvt:" + the nick picked last (Label10) + "|" + text. True when it went out: the input line
    // is then emptied and takes the focus.
    bool sendPrivateMessage(const QString& text, const QString& nickField, const QString& pickedNick);

    // The mail: an empty line asks for the stored mail ("tml:"), connected or not; otherwise, with a
    // filled nick field while connected, "eml:" + that nick + "|" + text and "E-mail enviado...".
    // True when a mail went out: the input line is then emptied and takes the focus.
    bool sendMail(const QString& text, const QString& nickField);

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
