#include "ListCommands.h"

#include "CommandContext.h"
#include "CommandTable.h"
#include "Frames.h"
#include "MessageCode.h"
#include "PlayerRegistry.h"

#include <functional>

namespace {

// "lsj:" + the nicks of the rows that the filter keeps, each followed by CR LF, as many whole
// nicks as fit in one datagram (a nick too long to fit is left out, the later ones are still
// tried); then "ttj:" + the number of all registered players.
void sendNickList(CommandContext& context, const CommandRequest& request,
                  const std::function<bool(const PlayerRecord&)>& listed)
{
    const PlayerRegistry& registry = context.registry();
    QString list;
    const qsizetype room = Frames::payloadRoom(MessageCode::Lsj);
    for (int r = 1; r < registry.RegistryCount(); ++r) {
        const PlayerRecord& record = registry.row(r);
        if (!listed(record))
            continue;
        const QString entry = record.Nick + QStringLiteral("\r\n");
        if (list.size() + entry.size() <= room)
            list += entry;
    }
    const int players = registry.playerCount();
    context.SendToPlayer(request.sourceAddress, MessageCode::Lsj + u':' + list);
    context.SendToPlayer(request.sourceAddress, QStringLiteral("ttj:") + QString::number(players));
}

void lsj(CommandContext& context, const CommandRequest& request)
{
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
