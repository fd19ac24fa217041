#include "AdminCommands.h"

#include "Atrib.h"
#include "Clock.h"
#include "CommandSupport.h"
#include "DateText.h"
#include "EventError.h"
#include "GameServer.h"
#include "MessageCode.h"
#include "PermissionMask.h"

namespace {

// crj keeps at most this many characters of the password.
constexpr int PasswordLength = 50;

void answer(CommandSupport& s, const CommandRequest& request, const QString& text)
{
    s.server.SendToPlayer(request.sourceAddress, text);
}

void crj(CommandSupport& s, const CommandRequest& request)
{
    GameServer& server = s.server;
    PlayerRegistry& registry = server.registry();
    const PlayerRecord creator = registry.row(request.row);
    if (Player::level(creator.Nv) != u'9') {
        answer(s, request, QStringLiteral("sys:Você não tem esse poder!"));
        return;
    }
    const std::optional<std::pair<QString, QString>> parts = request.splitAtBar();
    if (!parts)
        return;
    const QString nick = parts->first;
    const QString password = parts->second.left(PasswordLength);
    if (registry.FindNick(nick) != 0) {
        answer(s, request, QStringLiteral("sys:Já existe este jogador!"));
        return;
    }

    const std::optional<QDate> vida = Player::lifeEnd(server.clock().now().date(), server.settings().QtDias);
    if (!vida)
        throw EventError(Player::badLifeDaysText(server.settings().QtDias) + QStringLiteral(". Jogador não criado."));

    const PlayerRecord record =
        Player::newRow(nick, password, Player::NewPlayerLevel, creator.Sl, Atrib::NewPlayerAtrib, *vida);
    if (registry.appendRow(record) == 0) {
        answer(s, request, Player::invalidTextAnswer());
        return;
    }
    registry.SaveRegistry();
    answer(s, request, QStringLiteral("sys:Jogador foi criado!"));
}

void del(CommandSupport& s, const CommandRequest& request)
{
    GameServer& server = s.server;
    PlayerRegistry& registry = server.registry();
    if (Player::level(registry.row(request.row).Nv) != u'9') {
        answer(s, request, QStringLiteral("sys:Você não tem esse poder!"));
        return;
    }
    const int target = registry.FindNick(request.arguments);
    if (target == 0) {
        answer(s, request, QStringLiteral("sys:Não existe este jogador!"));
        return;
    }
    registry.removeRow(target);
    registry.SaveRegistry();
    answer(s, request, QStringLiteral("sys:Jogador deletado!"));
    server.BroadcastPlayerList();
}

bool isCondition(QChar c)
{
    return c == u'!' || c == u'-' || c == u'?';
}

void alt(CommandSupport& s, const CommandRequest& request)
{
    GameServer& server = s.server;
    PlayerRegistry& registry = server.registry();
    const PlayerRecord master = registry.row(request.row);
    if (!Player::isMaster(Player::level(master.Nv))) {
        answer(s, request, QStringLiteral("sys:Você não tem nível de mestre!"));
        return;
    }
    // nick | level condition place | objects | Atrib |
    const QStringList fields = request.arguments.split(u'|');
    if (fields.size() < 5 || fields[1].size() < 2)
        return;
    const QString& nick = fields[0];
    const QChar newLevel = fields[1][0];
    const QChar newCondition = fields[1][1];
    const QString place = fields[1].mid(2);
    const QString& objects = fields[2];
    const QString& atrib = fields[3];

    const int target = registry.FindNick(nick);
    if (target == 0) {
        answer(s, request, QStringLiteral("sys:Não existe este jogador"));
        return;
    }
    const PlayerRecord old = registry.row(target);
    const QChar masterLevel = Player::level(master.Nv);
    if (Player::level(old.Nv) > masterLevel) {
        answer(s, request, QStringLiteral("sys:Seu nível é insuficiente!"));
        return;
    }
    if (Player::level(old.Nv) == masterLevel && old.Nick != master.Nick) {
        answer(s, request, QStringLiteral("sys:Nível insuficiente!"));
        return;
    }
    if (newLevel > masterLevel) {
        answer(s, request, QStringLiteral("sys:Exige nível mais alto para isso!"));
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
        answer(s, request, QStringLiteral("sys:Nível inválido!"));
        return;
    }
    if (mayCondition && !isCondition(newCondition)) {
        answer(s, request, QStringLiteral("sys:Condição inválida!"));
        return;
    }
    if ((mayPlace && !Player::textAllowed(Column::Sl, place)) ||
        (mayObjects && !Player::textAllowed(Column::Obj, objects)) ||
        (mayProperties && !Player::textAllowed(Column::Atrib, atrib))) {
        answer(s, request, Player::invalidTextAnswer());
        return;
    }

    registry.setField(target, Column::Nv, QString(newLevel));
    if (mayCondition)
        registry.setField(target, Column::Cd, QString(newCondition));
    else
        answer(s, request, QStringLiteral("sys:Você não tem permissão para isso"));
    if (mayPlace)
        registry.setField(target, Column::Sl, place);
    else
        answer(s, request, QStringLiteral("sys:Você não tem permissão para isso!"));
    if (mayObjects)
        registry.setField(target, Column::Obj, objects);
    else
        answer(s, request, QStringLiteral("sys:Você não tem permissão para isso!"));
    if (mayProperties)
        registry.setField(target, Column::Atrib, atrib);

    registry.SaveRegistry();

    const PlayerRecord altered = registry.row(target);
    server.SendToPlayer(altered.Ip, CommandSupport::ddjMessage(altered));
    server.SendWhoList(target);
    if (const std::optional<QString> position = s.readElement(altered.Sl))
        s.sendElement(altered.Ip, MessageCode::Pos, altered.Sl, *position, request.sourceAddress);
    server.BroadcastPlayerList();
}

void inf(CommandSupport& s, const CommandRequest& request)
{
    const PlayerRegistry& registry = s.server.registry();
    const int target = registry.FindNick(request.arguments);
    if (target == 0) {
        answer(s, request, QStringLiteral("sys:Este jogador não existe!"));
        return;
    }
    const PlayerRecord& asker = registry.row(request.row);
    if (Player::level(registry.row(target).Nv) > Player::level(asker.Nv)) {
        answer(s, request, QStringLiteral("sys:Seu nível não permite isso!"));
        return;
    }
    answer(s, request, CommandSupport::infMessage(registry.row(target), asker));
}

void spr(CommandSupport& s, const CommandRequest& request)
{
    PlayerRegistry& registry = s.server.registry();
    const PlayerRecord master = registry.row(request.row);
    if (Player::level(master.Nv) < u'7') {
        answer(s, request, QStringLiteral("sys:Só um mestre pode fazer isso!"));
        return;
    }
    const int target = registry.FindNick(request.arguments);
    if (target == 0) {
        answer(s, request, QStringLiteral("sys:Este jogador não existe!"));
        return;
    }
    if (Player::level(registry.row(target).Nv) > Player::level(master.Nv)) {
        answer(s, request, QStringLiteral("sys:Seu nível é insuficiente!"));
        return;
    }
    const bool suspended = registry.row(target).Cd == Player::ConditionSuspended;
    registry.setField(target, Column::Cd, suspended ? Player::ConditionPresent : Player::ConditionSuspended);
    answer(s, request, CommandSupport::infMessage(registry.row(target), registry.row(request.row)));
    answer(s, request, QStringLiteral("sys:Feito!"));
}

}  // namespace

void registerAdminCommands(GameServer& server, const std::shared_ptr<CommandSupport>& support)
{
    server.commands().registerCommand(MessageCode::Crj, [support](const CommandRequest& r) { crj(*support, r); });
    server.commands().registerCommand(MessageCode::Del, [support](const CommandRequest& r) { del(*support, r); });
    server.commands().registerCommand(MessageCode::Alt, [support](const CommandRequest& r) { alt(*support, r); });
    server.commands().registerCommand(MessageCode::Inf, [support](const CommandRequest& r) { inf(*support, r); });
    server.commands().registerCommand(MessageCode::Spr, [support](const CommandRequest& r) { spr(*support, r); });
}
