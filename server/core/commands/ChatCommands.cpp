#include "ChatCommands.h"

#include "CommandSupport.h"
#include "GameServer.h"
#include "MessageCode.h"

namespace {

// The wav command keeps at most this many characters of the place name.
constexpr int WavPlaceLength = 50;

void relayToPlace(CommandSupport& s, const CommandRequest& request, QLatin1StringView code)
{
    const QString place = s.server.registry().row(request.row).Sl;
    s.server.SendToPlace(place, code + u':' + request.arguments);
}

void wav(CommandSupport& s, const CommandRequest& request)
{
    const std::optional<std::pair<QString, QString>> parts = request.splitAtBar();
    if (!parts)
        return;
    const QString sound = parts->first;
    const QString place = parts->second.left(WavPlaceLength);
    s.server.SendToPlace(place, QStringLiteral("wav:") + sound);
}

void pvt(CommandSupport& s, const CommandRequest& request)
{
    const std::optional<std::pair<QString, QString>> parts = request.splitAtBar();
    if (!parts)
        return;
    const QString nick = parts->first;
    const QString text = parts->second;
    const PlayerRegistry& registry = s.server.registry();
    const QString sender = registry.row(request.row).Nick;
    for (int r = 1; r < registry.RegistryCount(); ++r) {
        const PlayerRecord& record = registry.row(r);
        if (record.online() && record.Nick == nick) {
            s.server.SendToPlayer(QString(record.Ip), QStringLiteral("pvt:Mensagem pvt de ") + sender +
                                                          QStringLiteral(": ") + text);
            return;
        }
    }
    s.server.SendToPlayer(request.sourceAddress, QStringLiteral("sys:Este jogador não existe!"));
}

}  // namespace

void registerChatCommands(GameServer& server, const std::shared_ptr<CommandSupport>& support)
{
    server.commands().registerCommand(MessageCode::Msg,
                           [support](const CommandRequest& r) { relayToPlace(*support, r, MessageCode::Msg); });
    server.commands().registerCommand(MessageCode::Ins,
                           [support](const CommandRequest& r) { relayToPlace(*support, r, MessageCode::Ins); });
    server.commands().registerCommand(MessageCode::Wav, [support](const CommandRequest& r) { wav(*support, r); });
    server.commands().registerCommand(MessageCode::Pvt, [support](const CommandRequest& r) { pvt(*support, r); });
}
