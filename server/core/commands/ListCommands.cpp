#include "ListCommands.h"

#include "CommandSupport.h"
#include "Frames.h"
#include "GameServer.h"
#include "MessageCode.h"

#include <functional>

namespace {

// "lsj:" + the nicks of the rows that the filter keeps, each followed by CR LF, as many whole
// nicks as fit in one datagram (a nick too long to fit is left out, the later ones are still
// tried); then "ttj:" + the number of all registered players.
void sendNickList(CommandSupport& s, const CommandRequest& request,
                  const std::function<bool(const PlayerRecord&)>& listed)
{
    const PlayerRegistry& registry = s.server.registry();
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
    s.server.SendToPlayer(request.sourceAddress, MessageCode::Lsj + u':' + list);
    s.server.SendToPlayer(request.sourceAddress, QStringLiteral("ttj:") + QString::number(players));
}

void lsj(CommandSupport& s, const CommandRequest& request)
{
    const bool master = Player::level(s.server.registry().row(request.row).Nv) > u'6';
    sendNickList(s, request, [master](const PlayerRecord& record) {
        return master || Player::level(record.Nv) > u'0';
    });
}

void lsm(CommandSupport& s, const CommandRequest& request)
{
    sendNickList(s, request, [](const PlayerRecord& record) { return Player::level(record.Nv) > u'6'; });
}

}  // namespace

void registerListCommands(GameServer& server, const std::shared_ptr<CommandSupport>& support)
{
    server.commands().registerCommand(MessageCode::Lsj, [support](const CommandRequest& r) { lsj(*support, r); });
    server.commands().registerCommand(MessageCode::Lsm, [support](const CommandRequest& r) { lsm(*support, r); });
}
