/*
 * Handles the presence codes: slc on login, off, png and the two condition codes. slc records the
 * datagram's source as the row's Ip before building any reply, then sends the row, rules, who
 * list, registers, place and a mail notice. off moves carried objects into the player's place
 * through PlaceObjects and SaveAnswer. Both slc and off end or pass through a fresh player list to
 * everyone online.
 */
#include "PresenceCommands.h"

#include "ChatLine.h"
#include "CommandContext.h"
#include "CommandTable.h"
#include "ElementFiles.h"
#include "ElementReplies.h"
#include "Frames.h"
#include "GameMessage.h"
#include "LineFile.h"
#include "MailBox.h"
#include "MessageCode.h"
#include "PlaceObjects.h"
#include "PlayerRegistry.h"
#include "PlayerReplies.h"
#include "RulesText.h"
#include "SaveAnswer.h"

namespace {

void slc(CommandContext& context, const CommandRequest& request)
{
    PlayerRegistry& registry = context.registry();
    // Ip is written before the row is copied on the next line, so me.Ip used by SendRegisters is
    // the address this datagram came from.
    registry.setField(request.row, Column::Ip, request.sourceAddress);
    const PlayerRecord me = registry.row(request.row);
    const QString& address = request.sourceAddress;
    const ElementReplies elements(context);

    context.SendToPlayer(address, PlayerReplies::ddjMessage(me));
    context.BroadcastPlayerList();

    QString rules;
    // A rules file that cannot be read sends nothing, and the login goes on.
    if (LineFile::readText(context.elements().programDir() + RulesText::FileName, rules).ok())
        elements.send(address, MessageCode::Rgs, RulesText::FileName, rules, address);

    context.SendWhoList(request.row);
    context.SendRegisters(me.Ip);

    // A place name that breaks the name rule, or whose file is missing, gives nullopt, and then no
    // pos is sent.
    if (const std::optional<QString> place = elements.read(me.Sl))
        elements.send(address, MessageCode::Pos, me.Sl, *place, address);

    if (context.mail().hasMail(me.Nick))
        context.SendToPlayer(address, GameMessage::of(MessageCode::Msg, ChatLine::mailNotice().encode()));
}

void off(CommandContext& context, const CommandRequest& request)
{
    PlayerRegistry& registry = context.registry();
    context.SendToPlayer(request.sourceAddress, GameMessage::status(QStringLiteral("Desconectado.")));
    registry.setField(request.row, Column::OnlineMark, QString());

    // What the player carries stays in the place. A place that is no position, cannot be read,
    // would grow too large to be sent or cannot be written keeps its text, and the objects stay
    // with the player; everyone still learns that the player left.
    const PlayerRecord me = registry.row(request.row);
    if (std::optional<PositionFile> place = PlaceObjects::read(context.elements(), me.Sl)) {
        // The carried objects are appended to the place's objects by plain concatenation, with no
        // separator added.
        place->setObjects(place->objects() + me.Obj);
        // The size check comes first, so a place that would no longer fit in one pos datagram is
        // never written. Obj is cleared only when both the check and the write succeed, so the
        // objects stay either with the player or in the place.
        if (Frames::fits(MessageCode::Pos, PlaceObjects::text(*place)) &&
            SaveAnswer::done(context, request.sourceAddress, SaveAnswer::cannotWrite(me.Sl),
                             [&] { PlaceObjects::write(context.elements(), me.Sl, *place); }))
            registry.setField(request.row, Column::Obj, QString());
    }
    context.BroadcastPlayerList();
}

void png(CommandContext& context, const CommandRequest& request)
{
    // png only refreshes the stored address, and nothing is sent back.
    context.registry().setField(request.row, Column::Ip, request.sourceAddress);
}

void setCondition(CommandContext& context, const CommandRequest& request, QLatin1StringView condition)
{
    context.registry().setField(request.row, Column::Cd, condition);
    // The whole online list is resent so that every online row sees the new condition.
    context.BroadcastPlayerList();
}

}  // namespace

void registerPresenceCommands(CommandTable& table, CommandContext& context)
{
    CommandContext* c = &context;
    table.registerCommand(MessageCode::Slc, [c](const CommandRequest& r) { slc(*c, r); });
    table.registerCommand(MessageCode::Off, [c](const CommandRequest& r) { off(*c, r); });
    table.registerCommand(MessageCode::Png, [c](const CommandRequest& r) { png(*c, r); });
    table.registerCommand(MessageCode::FcPlus,
                          [c](const CommandRequest& r) { setCondition(*c, r, Player::ConditionPresent); });
    table.registerCommand(MessageCode::FcMinus,
                          [c](const CommandRequest& r) { setCondition(*c, r, Player::ConditionAway); });
}
