#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>

// What a command handler is given: the sender's registry row, the datagram's source address
// (already stored in that row's Ip), the message code and the arguments.
struct CommandRequest {
    int row = 0;
    QString sourceAddress;
    QString code;
    QString arguments;

    // The arguments cut at their first "|" into what comes before and after it; nullopt when they
    // hold none (the commands that take two parts then do nothing).
    std::optional<std::pair<QString, QString>> splitAtBar() const
    {
        const qsizetype bar = arguments.indexOf(u'|');
        if (bar < 0)
            return std::nullopt;
        return std::pair{arguments.left(bar), arguments.mid(bar + 1)};
    }
};

using CommandHandler = std::function<void(const CommandRequest&)>;
