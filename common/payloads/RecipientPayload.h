#pragma once

#include <QString>

#include <optional>

// pvt and eml as the client sends them: the recipient's nick, "|", the text, which may hold
// further "|".
struct RecipientPayload {
    QString nick;
    QString text;

    bool operator==(const RecipientPayload&) const = default;

    QString encode() const { return nick + u'|' + text; }
    // As the server reads it: the nick up to the first "|", the text is all after it; nullopt
    // without a "|".
    static std::optional<RecipientPayload> decode(const QString& arguments);
};
