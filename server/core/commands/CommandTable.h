#pragma once

#include "CommandRequest.h"
#include "DispatchTable.h"

#include <QLatin1StringView>

#include <array>

// The game socket's dispatch table: the codes in the order in which a received code is compared
// with them, and the handler registered for each.
//
// Only the codes of order() can be registered; a second registration of a code replaces the
// first. Codes that nobody handles are ignored. A code with fields is registered with its payload
// type (common/payloads): its handler takes the request and the decoded value, and a request
// whose arguments do not decode runs undecodable instead, when given, or nothing.
class CommandTable {
public:
    static constexpr int CodeCount = 29;

    static const std::array<QLatin1StringView, CodeCount>& order();

    // false (nothing registered) for a code that is not in order(). Payload: void for a code
    // whose arguments are one plain text; its handler takes the request alone.
    template <typename Payload = void, typename Handle>
    bool registerCommand(QLatin1StringView code, Handle handle, CommandHandler undecodable = {})
    {
        return table_.template registerHandler<Payload>(code, std::move(handle), std::move(undecodable));
    }

    // Runs the handler of the request's code, if it has one.
    void dispatch(const CommandRequest& request) const;

private:
    DispatchTable<CommandRequest, CodeCount> table_{order()};
};
