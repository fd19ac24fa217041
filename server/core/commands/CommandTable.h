#pragma once

#include "CommandRequest.h"
#include "DispatchTable.h"

#include <QLatin1StringView>

#include <array>

// The game socket's dispatch table: the codes in the order in which a received code is compared
// with them, and the handler registered for each.
//
// Only the codes of order() can be registered; a second registration of a code replaces the
// first. Codes that nobody handles are ignored.
class CommandTable {
public:
    static constexpr int CodeCount = 29;

    static const std::array<QLatin1StringView, CodeCount>& order();

    // false (nothing registered) for a code that is not in order().
    bool registerCommand(QLatin1StringView code, CommandHandler handler)
    {
        return table_.registerHandler(code, std::move(handler));
    }

    // Runs the handler of the request's code, if it has one.
    void dispatch(const CommandRequest& request) const;

private:
    DispatchTable<CommandHandler, CodeCount> table_{order()};
};
