/*
 * Registers the chat codes on the command table. Each handler reads the sender's row from the
 * registry and routes text either to every online row in a place or to one player's address. msg
 * and ins share relayToPlace, which resends the raw arguments under the same code. wav names its
 * own place in its payload. pvt looks the recipient up among online nicks only.
 */
#include "ChatCommands.h"

#include "ChatLine.h"
#include "CommandContext.h"
#include "CommandTable.h"
#include "GameMessage.h"
#include "MessageCode.h"
#include "PlayerRegistry.h"
#include "RecipientPayload.h"
#include "WavPayload.h"

namespace {

void relayToPlace(CommandContext& context, const CommandRequest& request, QLatin1StringView code)
{
    // The place is the sender's registry Sl, not anything in the request, so the text reaches
    // wherever the registry currently puts the sender.
    const QString place = context.registry().row(request.row).Sl;
    context.SendToPlace(place, GameMessage::of(code, request.arguments));
}

void wav(CommandContext& context, const WavPayload& wav)
{
    // Unlike msg and ins, the place comes from the payload rather than the sender's row.
    context.SendToPlace(wav.place, GameMessage::of(MessageCode::Wav, wav.sound));
}

void pvt(CommandContext& context, const CommandRequest& request, const RecipientPayload& pvt)
{
    const PlayerRegistry& registry = context.registry();
    const QString sender = registry.row(request.row).Nick;
    // A result of 0 means no online row has that nick, and control falls through to the status
    // reply sent back to the sender.
    if (const int r = registry.FindOnlineNick(pvt.nick)) {
        const ChatLine line = ChatLine::privateMessage(sender, pvt.text);
        context.SendToPlayer(QString(registry.row(r).Ip), GameMessage::of(MessageCode::Pvt, line.encode()));
        return;
    }
    context.SendToPlayer(request.sourceAddress,
                         GameMessage::status(QStringLiteral("Este jogador não existe!")));
}

}  // namespace

void registerChatCommands(CommandTable& table, CommandContext& context)
{
    CommandContext* c = &context;
    using namespace MessageCode;
    table.registerCommand(Msg, [c](const CommandRequest& r) { relayToPlace(*c, r, Msg); });
    table.registerCommand(Ins, [c](const CommandRequest& r) { relayToPlace(*c, r, Ins); });
    table.registerCommand<WavPayload>(Wav, [c](const WavPayload& p) { wav(*c, p); });
    table.registerCommand<RecipientPayload>(
        Pvt, [c](const CommandRequest& r, const RecipientPayload& p) { pvt(*c, r, p); });
}
