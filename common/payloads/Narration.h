#pragma once

#include <QString>

#include <optional>

// msg narrating what a player did with an object: ":" then the text, so that the client tells it
// from a chat line.
struct Narration {
    QString text;

    bool operator==(const Narration&) const = default;

    QString encode() const { return u':' + text; }
    // nullopt for a msg payload that does not begin with ":" (a chat line).
    static std::optional<Narration> decode(const QString& payload);

    // "> " + nick + " soltou " + object + "." and the same with " pegou ".
    static Narration dropped(const QString& nick, const QString& object);
    static Narration taken(const QString& nick, const QString& object);
};
