#include "WorldCommands.h"

#include "ActionFile.h"
#include "AuthorLine.h"
#include "CommandSupport.h"
#include "DecimalNumber.h"
#include "ElementName.h"
#include "Frames.h"
#include "GameServer.h"
#include "MessageCode.h"
#include "ObjectList.h"
#include "ObjectRecord.h"
#include "PermissionMask.h"

#include <optional>

namespace {

const QString& noPermission()
{
    static const QString text = QStringLiteral("sys:Você não tem permissão para isso!");
    return text;
}

// sla, exa, tla: the element's text under the reply code, to the sender.
void fetch(CommandSupport& s, const CommandRequest& request, QLatin1StringView replyCode, bool answerMissing)
{
    const std::optional<QString> text = s.readElement(request.arguments);
    if (!text) {
        if (answerMissing)
            s.server.SendToPlayer(request.sourceAddress, QStringLiteral("sys:Arquivo não encontrado!"));
        return;
    }
    s.sendElement(request.sourceAddress, replyCode, request.arguments, *text, request.sourceAddress);
}

void mov(CommandSupport& s, const CommandRequest& request)
{
    GameServer& server = s.server;
    PlayerRegistry& registry = server.registry();
    const QString& place = request.arguments;
    if (place == registry.row(request.row).Sl)
        return;
    const std::optional<QString> text = s.readElement(place);
    if (!text) {
        server.SendToPlayer(request.sourceAddress, QStringLiteral("sys:Este local não existe!"));
        return;
    }
    // A place that could not be shown is not entered.
    if (!Frames::fits(MessageCode::Mov, *text)) {
        s.refuseTooLarge(place, Frames::serverFrameSize(MessageCode::Mov, text->size()), request.sourceAddress);
        return;
    }
    if (!registry.setField(request.row, Column::Sl, place)) {
        server.SendToPlayer(request.sourceAddress, Player::invalidTextAnswer());
        return;
    }
    server.SendToPlayer(request.sourceAddress, QStringLiteral("mov:") + *text);
    server.SendWhoList(request.row);
}

// obj, obp: one reply per name of the list, under the received code.
void objects(CommandSupport& s, const CommandRequest& request, QLatin1StringView code)
{
    for (const QString& name : ObjectList::requestedNames(request.arguments)) {
        if (name.size() >= ObjectRecord::NameLimit)
            continue;
        if (const std::optional<QString> text = s.readElement(name))
            s.sendElement(request.sourceAddress, code, name, *text, request.sourceAddress);
    }
}

// The line of an element's text that holds its author line, by kind.
QString authorLineOf(ElementKind kind, const QStringList& lines)
{
    switch (kind) {
    case ElementKind::Position:
        return lines.value(PositionFile::AuthorLineIndex);
    case ElementKind::Action:
        return lines.value(ActionFile::AuthorLineIndex);
    case ElementKind::Object:
        return lines.value(ObjectRecord::Author);
    }
    return {};
}

// Whether the sender may replace a stored element: for every kind that the lists give it (an
// element that no list names counts as an action), the right of that kind and the element's
// author line.
bool mayReplace(CommandSupport& s, const PlayerRecord& sender, const QString& name, const QStringList& stored)
{
    std::vector<ElementKind> kinds = s.listedKinds(name);
    if (kinds.empty())
        kinds.push_back(ElementKind::Action);
    for (const ElementKind kind : kinds) {
        const PermissionMask::Right right =
            kind == ElementKind::Object ? PermissionMask::PermEditObjects : PermissionMask::PermEditGame;
        if (!PermissionMask::ofAtrib(sender.Atrib).grants(right))
            return false;
        if (!AuthorLine::permitsEdit(authorLineOf(kind, stored), sender.Nick, Player::level(sender.Nv)))
            return false;
    }
    return true;
}

void nva(CommandSupport& s, const CommandRequest& request)
{
    const std::optional<std::pair<QString, QString>> parts = request.splitAtBar();
    if (!parts)
        return;
    const QString name = parts->first;
    const QString text = parts->second;
    GameServer& server = s.server;
    const PlayerRecord sender = server.registry().row(request.row);

    const PermissionMask rights = PermissionMask::ofAtrib(sender.Atrib);
    const bool mayEdit =
        rights.grants(PermissionMask::PermEditGame) || rights.grants(PermissionMask::PermEditObjects);
    if (!mayEdit || !ElementName::allows(name)) {
        server.SendToPlayer(request.sourceAddress, noPermission());
        return;
    }
    if (!s.elements.find(name).isEmpty()) {
        // An element that exists but cannot be read cannot be checked, so it is not replaced.
        const std::optional<QStringList> stored = s.elements.readLines(name);
        if (!stored || !mayReplace(s, sender, name, *stored)) {
            server.SendToPlayer(request.sourceAddress, noPermission());
            return;
        }
    }
    s.elements.writeText(name, text);
    server.SendToPlayer(request.sourceAddress, QStringLiteral("sys:Ok!"));
}

// An object name goes into a list of names each closed by ":" and into a registry field.
bool isObjectName(const QString& name)
{
    return !name.contains(u':') && Player::textAllowed(Column::Obj, name);
}

// To everyone in the place, one after the other: the place's new text, then the narration.
void tellPlace(CommandSupport& s, const QString& place, const PositionFile& position, const QString& narration)
{
    const QString pos = QStringLiteral("pos:") + CommandSupport::positionText(position);
    const PlayerRegistry& registry = s.server.registry();
    for (int r = 1; r < registry.RegistryCount(); ++r) {
        const PlayerRecord& record = registry.row(r);
        if (!record.online() || record.Sl != place)
            continue;
        const QString address = record.Ip;
        s.server.SendToPlayer(address, pos);
        s.server.SendToPlayer(address, narration);
    }
}

enum class Move { Drop, Take };

// slt and peg. The place file is written before the carried objects change, so a failed write
// leaves the object where it was.
void moveObject(CommandSupport& s, const CommandRequest& request, Move move)
{
    GameServer& server = s.server;
    PlayerRegistry& registry = server.registry();
    const PlayerRecord me = registry.row(request.row);
    const QString& object = request.arguments;

    std::optional<PositionFile> place = s.readPlaceForObjects(me.Sl);
    if (!place)
        return;
    if (!isObjectName(object)) {
        server.SendToPlayer(request.sourceAddress, Player::invalidTextAnswer());
        return;
    }

    QString carried;
    if (move == Move::Drop) {
        place->setObjects(ObjectList::append(place->objects(), object));
        carried = ObjectList::remove(me.Obj, object);
    } else {
        place->setObjects(ObjectList::remove(place->objects(), object));
        carried = ObjectList::append(me.Obj, object);
    }
    // A place that would grow too large to be sent again keeps its text.
    const QString newText = CommandSupport::positionText(*place);
    if (!Frames::fits(MessageCode::Pos, newText)) {
        s.refuseTooLarge(me.Sl, Frames::serverFrameSize(MessageCode::Pos, newText.size()), request.sourceAddress);
        return;
    }
    s.writePlace(me.Sl, *place);
    registry.setField(request.row, Column::Obj, carried);

    const QString verb = move == Move::Drop ? QStringLiteral(" soltou ") : QStringLiteral(" pegou ");
    tellPlace(s, me.Sl, *place, QStringLiteral("msg::> ") + me.Nick + verb + object + u'.');
    const PlayerRecord after = registry.row(request.row);
    server.SendToPlayer(after.Ip, CommandSupport::ddjMessage(after));
}

void atr(CommandSupport& s, const CommandRequest& request)
{
    const qsizetype comma = request.arguments.indexOf(u',');
    if (comma < 0)
        return;
    const std::optional<qint32> index = DecimalNumber::read(QStringView(request.arguments).left(comma));
    const std::optional<qint32> value = DecimalNumber::read(QStringView(request.arguments).mid(comma + 1));
    if (!index || !value || !GameRegisters::validIndex(*index))
        return;
    s.server.SendToAllOnline(QStringLiteral("atr:") + request.arguments);
    s.server.registers().set(*index, *value);
}

// att keeps at most this many characters of what follows the changed field.
constexpr int AttTailLength = 100;

void att(CommandSupport& s, const CommandRequest& request)
{
    const QString& arguments = request.arguments;
    if (arguments.isEmpty())
        return;
    const QChar selector = arguments[0];
    if (selector < u'2' || selector > u'7')
        return;
    const int field = selector.digitValue();
    const QString value = arguments.mid(1);
    if (value.contains(u':'))
        return;
    PlayerRegistry& registry = s.server.registry();
    const QString atrib = registry.row(request.row).Atrib;

    // The field's opening ":" is the N-th; the one closing it, when there is one, the next.
    qsizetype opening = -1;
    for (int n = 0; n < field; ++n) {
        opening = atrib.indexOf(u':', opening + 1);
        if (opening < 0)
            return;
    }
    const qsizetype closing = atrib.indexOf(u':', opening + 1);
    const QString tail = closing < 0 ? QString() : atrib.mid(closing + 1, AttTailLength);
    const QString changed = atrib.left(opening + 1) + value + u':' + tail;
    if (!registry.setField(request.row, Column::Atrib, changed))
        s.server.SendToPlayer(request.sourceAddress, Player::invalidTextAnswer());
}

}  // namespace

void registerWorldCommands(GameServer& server, const std::shared_ptr<CommandSupport>& support)
{
    using namespace MessageCode;
    server.commands().registerCommand(Sla, [support](const CommandRequest& r) { fetch(*support, r, Txa, true); });
    server.commands().registerCommand(Exa, [support](const CommandRequest& r) { fetch(*support, r, Aco, true); });
    server.commands().registerCommand(Tla, [support](const CommandRequest& r) { fetch(*support, r, Tla, false); });
    server.commands().registerCommand(Mov, [support](const CommandRequest& r) { mov(*support, r); });
    server.commands().registerCommand(Obj, [support](const CommandRequest& r) { objects(*support, r, Obj); });
    server.commands().registerCommand(Obp, [support](const CommandRequest& r) { objects(*support, r, Obp); });
    server.commands().registerCommand(Nva, [support](const CommandRequest& r) { nva(*support, r); });
    server.commands().registerCommand(Slt, [support](const CommandRequest& r) { moveObject(*support, r, Move::Drop); });
    server.commands().registerCommand(Peg, [support](const CommandRequest& r) { moveObject(*support, r, Move::Take); });
    server.commands().registerCommand(Atr, [support](const CommandRequest& r) { atr(*support, r); });
    server.commands().registerCommand(Att, [support](const CommandRequest& r) { att(*support, r); });
}
