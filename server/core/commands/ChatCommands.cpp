#include "ChatCommands.h"

#include "CommandContext.h"
#include "CommandTable.h"
#include "GameMessage.h"
#include "MessageCode.h"
#include "PlayerRegistry.h"

namespace {

// The wav command keeps at most this many characters of the place name.
constexpr int WavPlaceLength = 50;

void relayToPlace(CommandContext& context, const CommandRequest& request, QLatin1StringView code)
{
    const QString place = context.registry().row(request.row).Sl;
    context.SendToPlace(place, GameMessage::of(code, request.arguments));
}

void wav(CommandContext& context, const CommandRequest& request)
{
    const std::optional<std::pair<QString, QString>> parts = request.splitAtBar();
    if (!parts)
        return;
    const QString sound = parts->first;
    const QString place = parts->second.left(WavPlaceLength);
    context.SendToPlace(place, GameMessage::of(MessageCode::Wav, sound));
}

void pvt(CommandContext& context, const CommandRequest& request)
{
    const std::optional<std::pair<QString, QString>> parts = request.splitAtBar();
    if (!parts)
        return;
    const QString nick = parts->first;
    const QString text = parts->second;
    const PlayerRegistry& registry = context.registry();
    const QString sender = registry.row(request.row).Nick;
    if (const int r = registry.FindOnlineNick(nick)) {
        const QString line = QStringLiteral("Mensagem pvt de ") + sender + QStringLiteral(": ") + text;
        context.SendToPlayer(QString(registry.row(r).Ip), GameMessage::of(MessageCode::Pvt, line));
        return;
    }
    context.SendToPlayer(request.sourceAddress,
                         GameMessage::status(QStringLiteral("Este jogador não existe!")));
}

}  // namespace

void registerChatCommands(CommandTable& table, CommandContext& context)
{
    CommandContext* c = &context;
    table.registerCommand(MessageCode::Msg,
                          [c](const CommandRequest& r) { relayToPlace(*c, r, MessageCode::Msg); });
    table.registerCommand(MessageCode::Ins,
                          [c](const CommandRequest& r) { relayToPlace(*c, r, MessageCode::Ins); });
    table.registerCommand(MessageCode::Wav, [c](const CommandRequest& r) { wav(*c, r); });
    table.registerCommand(MessageCode::Pvt, [c](const CommandRequest& r) { pvt(*c, r); });
}
