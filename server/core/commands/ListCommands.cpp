/*
 * Answers lsj and lsm to the sender's address by walking the registry rows and collecting the
 * nicks that a filter keeps, followed by a ttj carrying the total player count. For lsj, a sender
 * whose level is above '6' sees every row and anyone else sees only rows above level '0'; lsm
 * keeps rows above level '6' whoever asks.
 */
#include "ListCommands.h"

#include "CommandContext.h"
#include "CommandTable.h"
#include "GameMessage.h"
#include "LsjPayload.h"
#include "MessageCode.h"
#include "PlayerRegistry.h"
#include "TtjPayload.h"

#include <functional>

namespace {

// lsj with the nicks of the rows that the filter keeps, as many whole nicks as fit in one
// datagram; then ttj with the number of all registered players.
void sendNickList(CommandContext& context, const CommandRequest& request,
                  const std::function<bool(const PlayerRecord&)>& listed)
{
    const PlayerRegistry& registry = context.registry();
    LsjPayload list;
    // The walk starts at row 1, so row 0 is never listed.
    for (int r = 1; r < registry.RegistryCount(); ++r) {
        const PlayerRecord& record = registry.row(r);
        if (listed(record))
            list.nicks.append(record.Nick);
    }
    // playerCount does not depend on the filter, so ttj may report more players than the nicks
    // just collected.
    const int players = registry.playerCount();
    context.SendToPlayer(request.sourceAddress, GameMessage::of(MessageCode::Lsj, list.encode()));
    context.SendToPlayer(request.sourceAddress,
                         GameMessage::of(MessageCode::Ttj, TtjPayload::of(players).encode()));
}

void lsj(CommandContext& context, const CommandRequest& request)
{
    // Levels are compared as characters, so '7', '8' and '9' count as master here; for example, a
    // '7' sender also sees level-'0' rows.
    const bool master = Player::level(context.registry().row(request.row).Nv) > u'6';
    sendNickList(context, request,
                 [master](const PlayerRecord& record) { return master || Player::level(record.Nv) > u'0'; });
}

void lsm(CommandContext& context, const CommandRequest& request)
{
    sendNickList(context, request,
                 [](const PlayerRecord& record) { return Player::level(record.Nv) > u'6'; });
}

}  // namespace

void registerListCommands(CommandTable& table, CommandContext& context)
{
    CommandContext* c = &context;
    table.registerCommand(MessageCode::Lsj, [c](const CommandRequest& r) { lsj(*c, r); });
    table.registerCommand(MessageCode::Lsm, [c](const CommandRequest& r) { lsm(*c, r); });
}
