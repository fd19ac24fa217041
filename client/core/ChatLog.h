#pragma once

#include "ChatParagraph.h"
#include "InputLimits.h"
#include "ScriptChat.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class ServerLink;
class StatusSink;
class TextHolder;
struct ElementReply;

// How much the chat keeps; past either bound the oldest paragraphs leave, an eighth of the bound
// at once.
struct ChatBounds {
    qsizetype paragraphs = InputLimits::ChatParagraphs;
    qsizetype bytes = InputLimits::ChatBytes;  // as saved: each paragraph's text and CR LF
};

// What the chat view Memo2 holds, paragraph by paragraph, and the view's insertion state (colour,
// bold, underline, paragraph layout), which each step below changes only where it says so: a
// style set by one kind of line stays for the next until a step sets it again. Paragraphs are
// plain text, added at the end; past a bound (InputLimits::ChatParagraphs, ChatBytes) the oldest
// leave, so whatever a server sends the chat stays bounded. The view follows paragraphsDropped and
// paragraphsAdded, told once per line (a view lays its text out again at each change, so a line
// goes in whole). The server's "msg", "pvt", "eml" and "rgs" come here, and the script's msg adds
// through AddChatLine.
class ChatLog : public QObject, public ScriptChat {
    Q_OBJECT
public:
    // regras: the hidden text holder Regras, which "rgs" fills.
    ChatLog(TextHolder& regras, ServerLink& link, StatusSink& status, ChatBounds bounds = {},
            QObject* parent = nullptr);

    // A blank paragraph, then, in the colour: a text without ":" as one paragraph in the standing
    // layout; otherwise the name up to its first ":" bold and underlined, and the rest (from the
    // second character after that ":") regular, every line of it 10 points in. A line break inside
    // a text starts a paragraph in the same format. The keyboard focus stays where it is.
    void AddChatLine(ChatColour colour, const QString& text);
    // A script's msg: a chat line in black.
    void AddChatLine(const QString& text) override { AddChatLine(ChatColours::Black, text); }
    // A blank paragraph, then the text bold and underlined in the colour; then the style is plain
    // again (an object's description). The keyboard focus stays where it is.
    void AddEmphasisedLine(ChatColour colour, const QString& text);

    // "msg": a narration for a text that starts with ":" (bold dark teal, the ":" dropped), else a
    // chat line in black; then the input line takes the focus.
    void handleMsg(const QString& payload);
    // "pvt" and "eml": a chat line in maroon; then the input line takes the focus.
    void handlePvt(const QString& payload);
    void handleEml(const QString& payload);
    // "rgs": Regras := the rules text; fewer than two lines are refused with a status text.
    // Otherwise RulesHeader := line 0 and the rules follow in bold navy, 3 points in; a header that
    // begins with "1" shows the game pages with the chat over the whole page and sends "fc+".
    void handleRgs(const ElementReply& reply);

    // K7's save: each paragraph's text and CR LF, in Windows-1252, replacing the file whole,
    // readable by its owner only. A write that fails throws EventError with the reason and keeps
    // the old file.
    void saveTo(const QString& path);

    const QList<ChatParagraph>& paragraphs() const { return paragraphs_; }
    QStringList lines() const;
    // The paragraphs' size as saved: each one's text and CR LF.
    qsizetype bytes() const { return bytes_; }
    const QString& RulesHeader() const { return rulesHeader_; }

signals:
    // The first count paragraphs shown so far have left, the oldest ones; paragraphsAdded follows
    // with the indices of what stays.
    void paragraphsDropped(qsizetype count);
    // The paragraphs from first to the end are new.
    void paragraphsAdded(qsizetype first);
    // Memo1 receives the keyboard focus.
    void chatInputFocused();
    // Both notebooks on the game page, the chat view over the whole page (ChatLayout).
    void chatLayoutShown();

private:
    void addParagraphs(const QString& text);
    void addParagraph(const QString& text);
    void setStyle(bool bold, bool underline);
    // Past a bound, the oldest paragraphs out until an eighth of each bound is free; how many left.
    qsizetype trim();
    // paragraphsDropped for those shown that left, then paragraphsAdded for those added since the
    // last time.
    void publish();

    TextHolder& regras_;
    ServerLink& link_;
    StatusSink& status_;
    const ChatBounds bounds_;
    QList<ChatParagraph> paragraphs_;
    ChatParagraph insertion_;  // the insertion state; its text is unused
    QString rulesHeader_;
    qsizetype bytes_ = 0;
    qsizetype published_ = 0;
};
