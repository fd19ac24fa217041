#include "PresenceCommands.h"

#include "CommandSupport.h"
#include "ElementName.h"
#include "Frames.h"
#include "GameServer.h"
#include "MessageCode.h"
#include "ObjectList.h"
#include "RulesText.h"
#include "LineFile.h"

namespace {

void slc(CommandSupport& s, const CommandRequest& request)
{
    GameServer& server = s.server;
    PlayerRegistry& registry = server.registry();
    registry.setField(request.row, Column::Ip, request.sourceAddress);
    const PlayerRecord me = registry.row(request.row);
    const QString& address = request.sourceAddress;

    server.SendToPlayer(address, CommandSupport::ddjMessage(me));
    server.BroadcastPlayerList();

    QString rules;
    if (LineFile::readText(server.programDir() + RulesText::FileName, rules).ok())
        s.sendElement(address, MessageCode::Rgs, RulesText::FileName, rules, address);

    server.SendWhoList(request.row);
    server.SendRegisters(me.Ip);

    if (const std::optional<QString> place = s.readElement(me.Sl))
        s.sendElement(address, MessageCode::Pos, me.Sl, *place, address);

    if (s.mail.hasMail(me.Nick))
        server.SendToPlayer(address, QStringLiteral("msg:Administrador: Existe e-mail para você!"));
}

void off(CommandSupport& s, const CommandRequest& request)
{
    GameServer& server = s.server;
    PlayerRegistry& registry = server.registry();
    server.SendToPlayer(request.sourceAddress, QStringLiteral("sys:Desconectado."));
    registry.setField(request.row, Column::OnlineMark, QString());

    // What the player carries stays in the place. A place that is no position, cannot be read, or
    // would grow too large to be sent keeps its text, and the objects stay with the player.
    const PlayerRecord me = registry.row(request.row);
    if (std::optional<PositionFile> place = s.readPlaceForObjects(me.Sl)) {
        place->setObjects(place->objects() + me.Obj);
        if (Frames::fits(MessageCode::Pos, CommandSupport::positionText(*place))) {
            s.writePlace(me.Sl, *place);
            registry.setField(request.row, Column::Obj, QString());
        }
    }
    server.BroadcastPlayerList();
}

void png(CommandSupport& s, const CommandRequest& request)
{
    s.server.registry().setField(request.row, Column::Ip, request.sourceAddress);
}

void setCondition(CommandSupport& s, const CommandRequest& request, QLatin1StringView condition)
{
    s.server.registry().setField(request.row, Column::Cd, condition);
    s.server.BroadcastPlayerList();
}

}  // namespace

void registerPresenceCommands(GameServer& server, const std::shared_ptr<CommandSupport>& support)
{
    server.commands().registerCommand(MessageCode::Slc, [support](const CommandRequest& r) { slc(*support, r); });
    server.commands().registerCommand(MessageCode::Off, [support](const CommandRequest& r) { off(*support, r); });
    server.commands().registerCommand(MessageCode::Png, [support](const CommandRequest& r) { png(*support, r); });
    server.commands().registerCommand(MessageCode::FcPlus, [support](const CommandRequest& r) {
        setCondition(*support, r, Player::ConditionPresent);
    });
    server.commands().registerCommand(MessageCode::FcMinus, [support](const CommandRequest& r) {
        setCondition(*support, r, Player::ConditionAway);
    });
}
