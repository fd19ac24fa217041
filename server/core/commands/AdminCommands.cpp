/*
 * The administrative commands crj, del, alt, inf and spr. Each one reads the sender's row by
 * request.row, checks its level, and finds the target by nick, where 0 means no such player.
 * Handlers that change rows call saveRegistryChange before they answer. Registration binds every
 * handler to one CommandContext. crj and alt also get a fallback for undecodable arguments, which
 * only checks the sender's rights.
 */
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
    // Answers go back to the address the datagram came from.
    context.SendToPlayer(request.sourceAddress, text);
}

// Only a player of level "9" creates players; whoever else sends crj is told so, whatever its
// arguments.
bool mayCreatePlayers(CommandContext& context, const CommandRequest& request)
{
    if (Player::level(context.registry().row(request.row).Nv) == u'9')
        return true;
    answer(context, request, GameMessage::status(QStringLiteral("Você não tem esse poder!")));
    return false;
}

void crj(CommandContext& context, const CommandRequest& request, const CrjPayload& crj)
{
    if (!mayCreatePlayers(context, request))
        return;
    PlayerRegistry& registry = context.registry();
    // A copy is taken because the new player starts in the creator's place Sl, not in the
    // settings' PosIni.
    const PlayerRecord creator = registry.row(request.row);
    const QString& nick = crj.nick;
    const QString& password = crj.password;
    if (!Player::newNickAllowed(nick)) {
        answer(context, request, Player::invalidTextAnswer());
        return;
    }
    // Row 0 is the header row, so a FindNick result of 0 can only mean the nick is unknown.
    if (registry.FindNick(nick) != 0) {
        answer(context, request, GameMessage::status(QStringLiteral("Já existe este jogador!")));
        return;
    }

    // The life end is today plus QtDias. When QtDias does not read as days, nothing is added and
    // the EventError goes up to the caller.
    const std::optional<QDate> vida =
        Player::lifeEnd(context.clock().now().date(), context.settings().QtDias);
    if (!vida)
        throw EventError(Player::badLifeDaysText(context.settings().QtDias) +
                         QStringLiteral(". Jogador não criado."));

    const PlayerRecord record =
        Player::newRow(nick, password, Player::NewPlayerLevel, creator.Sl, Atrib::NewPlayerAtrib, *vida);
    // A row that appendRow refuses gets the same answer as invalid text, and nothing is saved.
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
    // del checks level 9 directly. It takes its nick from the raw arguments, so it needs no
    // fallback for undecodable ones.
    if (Player::level(registry.row(request.row).Nv) != u'9') {
        answer(context, request, GameMessage::status(QStringLiteral("Você não tem esse poder!")));
        return;
    }
    const int target = registry.FindNick(request.arguments);
    if (target == 0) {
        answer(context, request, GameMessage::status(QStringLiteral("Não existe este jogador!")));
        return;
    }
    // The nick is copied before removeRow, because the row no longer exists after it.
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
    // The only three condition marks that the registry accepts.
    return c == u'!' || c == u'-' || c == u'?';
}

// alt is for masters only; whoever else sends it is told so, whatever its arguments.
bool isMaster(CommandContext& context, const CommandRequest& request)
{
    if (Player::isMaster(Player::level(context.registry().row(request.row).Nv)))
        return true;
    answer(context, request, GameMessage::status(QStringLiteral("Você não tem nível de mestre!")));
    return false;
}

// The answer that refuses an alt by the levels of the master, the target and the new level;
// empty when the master may go on.
QString levelRefusal(const PlayerRecord& master, const PlayerRecord& target, QChar newLevel)
{
    const QChar masterLevel = Player::level(master.Nv);
    // Example: a master of level 7 is refused a target of level 8, refused another player of level
    // 7, allowed to alter himself at 7, and refused a new level of 8. Digits compare as
    // characters, so '0' to '9' keep their order.
    if (Player::level(target.Nv) > masterLevel)
        return GameMessage::status(QStringLiteral("Seu nível é insuficiente!"));
    if (Player::level(target.Nv) == masterLevel && target.Nick != master.Nick)
        return GameMessage::status(QStringLiteral("Nível insuficiente!"));
    if (newLevel > masterLevel)
        return GameMessage::status(QStringLiteral("Exige nível mais alto para isso!"));
    return QString();
}

// What the master's rights let an alt change besides the level.
struct AltRights {
    bool condition = false;
    bool place = false;
    bool objects = false;
    bool properties = false;

    explicit AltRights(const PlayerRecord& master)
    {
        // The rights come from the master's own Atrib field, not from the target's.
        const PermissionMask rights = PermissionMask::ofAtrib(master.Atrib);
        condition = rights.grants(PermissionMask::PermAlterCondition);
        place = rights.grants(PermissionMask::PermAlterPlace);
        objects = rights.grants(PermissionMask::PermAlterObjects);
        properties = rights.grants(PermissionMask::PermAlterProperties);
    }
};

// Every reader of a level expects a digit, and of a condition one of its three marks; a text
// that the registry would refuse is refused before anything changes. The answer that refuses,
// or empty.
QString fieldsRefusal(const AltPayload& alt, const AltRights& may)
{
    // Only the first character of Nv counts, so "5abc" asks for level 5.
    const QChar newLevel = alt.fields.Nv[0];
    if (newLevel < u'0' || newLevel > u'9')
        return GameMessage::status(QStringLiteral("Nível inválido!"));
    // A field that the master may not change is not checked: its text is ignored, and alterFields
    // leaves that field alone.
    if (may.condition && !isCondition(alt.fields.Cd[0]))
        return GameMessage::status(QStringLiteral("Condição inválida!"));
    if ((may.place && !Player::textAllowed(Column::Sl, alt.fields.Sl)) ||
        (may.objects && !Player::textAllowed(Column::Obj, alt.fields.Obj)) ||
        (may.properties && !Player::textAllowed(Column::Atrib, alt.fields.Atrib)))
        return Player::invalidTextAnswer();
    return QString();
}

// The level always changes; each other field only with its right, the master told of each
// refused one (but of the attributes).
void alterFields(CommandContext& context, const CommandRequest& request, int target, const AltPayload& alt,
                 const AltRights& may)
{
    PlayerRegistry& registry = context.registry();
    // Each refused field sends its own answer, so the master may receive up to three. A refused
    // Atrib changes nothing and says nothing.
    registry.setField(target, Column::Nv, QString(alt.fields.Nv[0]));
    if (may.condition)
        registry.setField(target, Column::Cd, QString(alt.fields.Cd[0]));
    else
        answer(context, request, GameMessage::status(QStringLiteral("Você não tem permissão para isso")));
    if (may.place)
        registry.setField(target, Column::Sl, alt.fields.Sl);
    else
        answer(context, request, GameMessage::status(QStringLiteral("Você não tem permissão para isso!")));
    if (may.objects)
        registry.setField(target, Column::Obj, alt.fields.Obj);
    else
        answer(context, request, GameMessage::status(QStringLiteral("Você não tem permissão para isso!")));
    if (may.properties)
        registry.setField(target, Column::Atrib, alt.fields.Atrib);
}

void alt(CommandContext& context, const CommandRequest& request, const AltPayload& alt)
{
    if (!isMaster(context, request))
        return;
    PlayerRegistry& registry = context.registry();
    const PlayerRecord master = registry.row(request.row);
    const int target = registry.FindNick(alt.nick);
    if (target == 0) {
        answer(context, request, GameMessage::status(QStringLiteral("Não existe este jogador")));
        return;
    }
    // Both refusals run before any setField call, so a refused alt leaves the target's row
    // untouched.
    if (const QString refusal = levelRefusal(master, registry.row(target), alt.fields.Nv[0]);
        !refusal.isEmpty()) {
        answer(context, request, refusal);
        return;
    }
    const AltRights may(master);
    if (const QString refusal = fieldsRefusal(alt, may); !refusal.isEmpty()) {
        answer(context, request, refusal);
        return;
    }
    alterFields(context, request, target, alt, may);
    // One save covers every field changed above.
    context.saveRegistryChange();

    const ElementReplies elements(context);
    const PlayerRecord altered = registry.row(target);
    // The altered player is told of its new row at its own address, then who can see it are told,
    // then its place's position is sent if the place can be read, and last everyone gets the
    // player list.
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
    // Players may look at rows up to their own level only. inf changes nothing, so nothing is
    // saved.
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
    // spr needs level 7 or above. levelRefusal is not used here, so an equal level of another nick
    // is allowed.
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
    // A toggle: a suspended player becomes present, and any other condition becomes suspended.
    registry.setField(target, Column::Cd, suspended ? Player::ConditionPresent : Player::ConditionSuspended);
    answer(context, request, PlayerReplies::infMessage(registry.row(target), registry.row(request.row)));
    answer(context, request, GameMessage::status(QStringLiteral("Feito!")));
}

}  // namespace

void registerAdminCommands(CommandTable& table, CommandContext& context)
{
    // The lambdas keep this raw pointer, so the context must outlive every call that the table
    // makes.
    CommandContext* c = &context;
    using namespace MessageCode;
    // Arguments that do not decode still tell a sender without the level that he lacks it.
    table.registerCommand<CrjPayload>(
        Crj, [c](const CommandRequest& r, const CrjPayload& p) { crj(*c, r, p); },
        [c](const CommandRequest& r) { mayCreatePlayers(*c, r); });
    table.registerCommand(Del, [c](const CommandRequest& r) { del(*c, r); });
    table.registerCommand<AltPayload>(
        Alt, [c](const CommandRequest& r, const AltPayload& p) { alt(*c, r, p); },
        [c](const CommandRequest& r) { isMaster(*c, r); });
    // inf and spr read the target's nick from the raw arguments.
    table.registerCommand(Inf, [c](const CommandRequest& r) { inf(*c, r); });
    table.registerCommand(Spr, [c](const CommandRequest& r) { spr(*c, r); });
}
