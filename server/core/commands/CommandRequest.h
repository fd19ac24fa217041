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

// What the dispatch table decodes a request's payload type from.
inline const QString& payloadText(const CommandRequest& request)
{
    return request.arguments;
}

using CommandHandler = std::function<void(const CommandRequest&)>;
