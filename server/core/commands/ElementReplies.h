#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

class CommandContext;

// Element files named from the network or from a row's place, and the replies that carry them.
class ElementReplies {
public:
    explicit ElementReplies(CommandContext& context) : context_(context) {}

    // The whole text of the element, under the ElementName rule; nullopt when the name breaks the
    // rule, or the file is missing or unreadable.
    std::optional<QString> read(const QString& name) const;

    // Sends code + ":" + text. A text too large for one datagram is not sent: the player who asked
    // (at askerAddress) gets a short status text instead, and the operator is told which element.
    // true when the element went out.
    bool send(const QString& address, QLatin1StringView code, const QString& name, const QString& text,
              const QString& askerAddress) const;

    // The asker's side of an element that does not fit.
    void refuseTooLarge(const QString& name, qsizetype frameSize, const QString& askerAddress) const;
    static QString tooLargeAnswer();

private:
    CommandContext& context_;
};
