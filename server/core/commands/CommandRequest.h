#pragma once

#include <QString>

#include <functional>

// What a command handler is given: the sender's registry row, the datagram's source address
// (already stored in that row's Ip), the message code and the arguments.
struct CommandRequest {
    int row = 0;
    QString sourceAddress;
    QString code;
    // Cut, where they hold fields, by the payload type of the code (common/payloads).
    QString arguments;
};

using CommandHandler = std::function<void(const CommandRequest&)>;
