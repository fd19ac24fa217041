/*
 * Registers the four chat commands on the server, each a lambda that shares one CommandSupport.
 * msg and ins send their arguments, under the same code, to the place found in the sender's
 * registry row. wav takes "sound|place" and sends the sound to that place. pvt takes "nick|text"
 * and delivers the text to an online player with that nick, or tells the sender that no such
 * player exists.
 */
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
    const qsizetype bar = request.arguments.indexOf(u'|');
    if (bar < 0)
        return;
    const QString sound = request.arguments.left(bar);
    // Example: "bell|Hall" sends "wav:bell" to Hall; only the first 50 characters of the place are
    // used.
    const QString place = request.arguments.mid(bar + 1, WavPlaceLength);
    s.server.SendToPlace(place, QStringLiteral("wav:") + sound);
}

void pvt(CommandSupport& s, const CommandRequest& request)
{
    const qsizetype bar = request.arguments.indexOf(u'|');
    if (bar < 0)
        return;
    const QString nick = request.arguments.left(bar);
    // Only the first "|" separates, so the text may hold more of them.
    const QString text = request.arguments.mid(bar + 1);
    const PlayerRegistry& registry = s.server.registry();
    const QString sender = registry.row(request.row).Nick;
    // Rows are scanned from 1, and the first online row whose nick matches exactly gets the
    // message.
    for (int r = 1; r < registry.RegistryCount(); ++r) {
        const PlayerRecord& record = registry.row(r);
        if (record.online() && record.Nick == nick) {
            s.server.SendToPlayer(QString(record.Ip), QStringLiteral("pvt:Mensagem pvt de ") + sender +
                                                          QStringLiteral(": ") + text);
            return;
        }
    }
    // The answer goes to the datagram's source address, not to the sender's registry row.
    s.server.SendToPlayer(request.sourceAddress, QStringLiteral("sys:Este jogador não existe!"));
}

}  // namespace

void registerChatCommands(GameServer& server, const std::shared_ptr<CommandSupport>& support)
{
    server.registerCommand(MessageCode::Msg,
                           [support](const CommandRequest& r) { relayToPlace(*support, r, MessageCode::Msg); });
    server.registerCommand(MessageCode::Ins,
                           [support](const CommandRequest& r) { relayToPlace(*support, r, MessageCode::Ins); });
    server.registerCommand(MessageCode::Wav, [support](const CommandRequest& r) { wav(*support, r); });
    server.registerCommand(MessageCode::Pvt, [support](const CommandRequest& r) { pvt(*support, r); });
}
