#pragma once

#include <QString>

#include <optional>

// A chat line: a name, ": ", the text. The client's msg (its nick and what was typed, relayed
// unread to the place), the server's pvt, the stored mail lines and the mail notice have this
// form, and the chat view shows every one of them by the same cut.
struct ChatLine {
    QString name;
    QString text;

    bool operator==(const ChatLine&) const = default;

    QString encode() const { return name + QStringLiteral(": ") + text; }

    // As the client cuts it: the name up to the first ":", the text from the second character
    // after it (the blank there is skipped unseen); nullopt when the line holds no ":".
    static std::optional<ChatLine> decode(const QString& payload);

    // pvt from the server: the sender's nick as registered.
    static ChatLine privateMessage(const QString& sender, const QString& text);
    // A stored mail line's payload (the line is stored with its code, eml): the sender's nick as
    // registered and the date of sending.
    static ChatLine mail(const QString& sender, const QString& date, const QString& text);
    // msg to a player entering while mail waits.
    static ChatLine mailNotice();
};
