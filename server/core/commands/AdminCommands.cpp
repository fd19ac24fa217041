#include "AdminCommands.h"

#include "AltPayload.h"
#include "Atrib.h"
#include "Clock.h"
#include "CommandContext.h"
#include "CommandTable.h"
#include "CrjPayload.h"
#include "DateText.h"
#include "ElementReplies.h"
#include "EventError.h"
#include "GameMessage.h"
#include "MailBox.h"
#include "MessageCode.h"
#include "PermissionMask.h"
#include "PlayerRegistry.h"
#include "PlayerReplies.h"
#include "ServerSettings.h"

namespace {

void answer(CommandContext& context, const CommandRequest& request, const QString& text)
{
    context.SendToPlayer(request.sourceAddress, text);
}

void crj(CommandContext& context, const CommandRequest& request)
{
    PlayerRegistry& registry = context.registry();
    const PlayerRecord creator = registry.row(request.row);
    if (Player::level(creator.Nv) != u'9') {
        answer(context, request, GameMessage::status(QStringLiteral("Você não tem esse poder!")));
        return;
    }
    const std::optional<CrjPayload> crj = CrjPayload::decode(request.arguments);
    if (!crj)
        return;
    const QString& nick = crj->nick;
    const QString& password = crj->password;
    if (!Player::newNickAllowed(nick)) {
        answer(context, request, Player::invalidTextAnswer());
        return;
    }
    if (registry.FindNick(nick) != 0) {
        answer(context, request, GameMessage::status(QStringLiteral("Já existe este jogador!")));
        return;
    }

    const std::optional<QDate> vida =
        Player::lifeEnd(context.clock().now().date(), context.settings().QtDias);
    if (!vida)
        throw EventError(Player::badLifeDaysText(context.settings().QtDias) +
                         QStringLiteral(". Jogador não criado."));

    const PlayerRecord record =
        Player::newRow(nick, password, Player::NewPlayerLevel, creator.Sl, Atrib::NewPlayerAtrib, *vida);
    if (registry.appendRow(record) == 0) {
        answer(context, request, Player::invalidTextAnswer());
        return;
    }
    context.saveRegistryChange();
    answer(context, request, GameMessage::status(QStringLiteral("Jogador foi criado!")));
}

void del(CommandContext& context, const CommandRequest& request)
{
    PlayerRegistry& registry = context.registry();
    if (Player::level(registry.row(request.row).Nv) != u'9') {
        answer(context, request, GameMessage::status(QStringLiteral("Você não tem esse poder!")));
        return;
    }
    const int target = registry.FindNick(request.arguments);
    if (target == 0) {
        answer(context, request, GameMessage::status(QStringLiteral("Não existe este jogador!")));
        return;
    }
    const QString nick = registry.row(target).Nick;
    registry.removeRow(target);
    context.saveRegistryChange();
    answer(context, request, GameMessage::status(QStringLiteral("Jogador deletado!")));
    context.BroadcastPlayerList();
    // Whoever registers the nick again must not read the removed player's mail. A box that still
    // belongs to another row of that very nick stays.
    if (registry.FindNick(nick) == 0)
        context.mail().remove(nick);
}

bool isCondition(QChar c)
{
    return c == u'!' || c == u'-' || c == u'?';
}

void alt(CommandContext& context, const CommandRequest& request)
{
    const ElementReplies elements(context);
    PlayerRegistry& registry = context.registry();
    const PlayerRecord master = registry.row(request.row);
    if (!Player::isMaster(Player::level(master.Nv))) {
        answer(context, request, GameMessage::status(QStringLiteral("Você não tem nível de mestre!")));
        return;
    }
    const std::optional<AltPayload> alt = AltPayload::decode(request.arguments);
    if (!alt)
        return;
    const QString& nick = alt->nick;
    const QChar newLevel = alt->fields.Nv[0];
    const QChar newCondition = alt->fields.Cd[0];
    const QString& place = alt->fields.Sl;
    const QString& objects = alt->fields.Obj;
    const QString& atrib = alt->fields.Atrib;

    const int target = registry.FindNick(nick);
    if (target == 0) {
        answer(context, request, GameMessage::status(QStringLiteral("Não existe este jogador")));
        return;
    }
    const PlayerRecord old = registry.row(target);
    const QChar masterLevel = Player::level(master.Nv);
    if (Player::level(old.Nv) > masterLevel) {
        answer(context, request, GameMessage::status(QStringLiteral("Seu nível é insuficiente!")));
        return;
    }
    if (Player::level(old.Nv) == masterLevel && old.Nick != master.Nick) {
        answer(context, request, GameMessage::status(QStringLiteral("Nível insuficiente!")));
        return;
    }
    if (newLevel > masterLevel) {
        answer(context, request, GameMessage::status(QStringLiteral("Exige nível mais alto para isso!")));
        return;
    }

    const PermissionMask rights = PermissionMask::ofAtrib(master.Atrib);
    const bool mayCondition = rights.grants(PermissionMask::PermAlterCondition);
    const bool mayPlace = rights.grants(PermissionMask::PermAlterPlace);
    const bool mayObjects = rights.grants(PermissionMask::PermAlterObjects);
    const bool mayProperties = rights.grants(PermissionMask::PermAlterProperties);

    // Every reader of a level expects a digit, and of a condition one of its three marks; a text
    // that the registry would refuse is refused before anything changes.
    if (newLevel < u'0' || newLevel > u'9') {
        answer(context, request, GameMessage::status(QStringLiteral("Nível inválido!")));
        return;
    }
    if (mayCondition && !isCondition(newCondition)) {
        answer(context, request, GameMessage::status(QStringLiteral("Condição inválida!")));
        return;
    }
    if ((mayPlace && !Player::textAllowed(Column::Sl, place)) ||
        (mayObjects && !Player::textAllowed(Column::Obj, objects)) ||
        (mayProperties && !Player::textAllowed(Column::Atrib, atrib))) {
        answer(context, request, Player::invalidTextAnswer());
        return;
    }

    registry.setField(target, Column::Nv, QString(newLevel));
    if (mayCondition)
        registry.setField(target, Column::Cd, QString(newCondition));
    else
        answer(context, request, GameMessage::status(QStringLiteral("Você não tem permissão para isso")));
    if (mayPlace)
        registry.setField(target, Column::Sl, place);
    else
        answer(context, request, GameMessage::status(QStringLiteral("Você não tem permissão para isso!")));
    if (mayObjects)
        registry.setField(target, Column::Obj, objects);
    else
        answer(context, request, GameMessage::status(QStringLiteral("Você não tem permissão para isso!")));
    if (mayProperties)
        registry.setField(target, Column::Atrib, atrib);

    context.saveRegistryChange();

    const PlayerRecord altered = registry.row(target);
    context.SendToPlayer(altered.Ip, PlayerReplies::ddjMessage(altered));
    context.SendWhoList(target);
    if (const std::optional<QString> position = elements.read(altered.Sl))
        elements.send(altered.Ip, MessageCode::Pos, altered.Sl, *position, request.sourceAddress);
    context.BroadcastPlayerList();
}

void inf(CommandContext& context, const CommandRequest& request)
{
    const PlayerRegistry& registry = context.registry();
    const int target = registry.FindNick(request.arguments);
    if (target == 0) {
        answer(context, request, GameMessage::status(QStringLiteral("Este jogador não existe!")));
        return;
    }
    const PlayerRecord& asker = registry.row(request.row);
    if (Player::level(registry.row(target).Nv) > Player::level(asker.Nv)) {
        answer(context, request, GameMessage::status(QStringLiteral("Seu nível não permite isso!")));
        return;
    }
    answer(context, request, PlayerReplies::infMessage(registry.row(target), asker));
}

void spr(CommandContext& context, const CommandRequest& request)
{
    PlayerRegistry& registry = context.registry();
    const PlayerRecord master = registry.row(request.row);
    if (Player::level(master.Nv) < u'7') {
        answer(context, request, GameMessage::status(QStringLiteral("Só um mestre pode fazer isso!")));
        return;
    }
    const int target = registry.FindNick(request.arguments);
    if (target == 0) {
        answer(context, request, GameMessage::status(QStringLiteral("Este jogador não existe!")));
        return;
    }
    if (Player::level(registry.row(target).Nv) > Player::level(master.Nv)) {
        answer(context, request, GameMessage::status(QStringLiteral("Seu nível é insuficiente!")));
        return;
    }
    const bool suspended = registry.row(target).Cd == Player::ConditionSuspended;
    registry.setField(target, Column::Cd, suspended ? Player::ConditionPresent : Player::ConditionSuspended);
    answer(context, request, PlayerReplies::infMessage(registry.row(target), registry.row(request.row)));
    answer(context, request, GameMessage::status(QStringLiteral("Feito!")));
}

}  // namespace

void registerAdminCommands(CommandTable& table, CommandContext& context)
{
    CommandContext* c = &context;
    table.registerCommand(MessageCode::Crj, [c](const CommandRequest& r) { crj(*c, r); });
    table.registerCommand(MessageCode::Del, [c](const CommandRequest& r) { del(*c, r); });
    table.registerCommand(MessageCode::Alt, [c](const CommandRequest& r) { alt(*c, r); });
    table.registerCommand(MessageCode::Inf, [c](const CommandRequest& r) { inf(*c, r); });
    table.registerCommand(MessageCode::Spr, [c](const CommandRequest& r) { spr(*c, r); });
}
