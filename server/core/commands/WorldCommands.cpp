#include "WorldCommands.h"

#include "ActionFile.h"
#include "AtrPayload.h"
#include "Atrib.h"
#include "AttPayload.h"
#include "AuthorLine.h"
#include "CommandContext.h"
#include "CommandTable.h"
#include "DecimalNumber.h"
#include "ElementFiles.h"
#include "ElementList.h"
#include "ElementName.h"
#include "ElementReplies.h"
#include "ElementReply.h"
#include "Frames.h"
#include "GameMessage.h"
#include "GameRegisters.h"
#include "MessageCode.h"
#include "Narration.h"
#include "NvaPayload.h"
#include "ObjectList.h"
#include "ObjectRecord.h"
#include "PermissionMask.h"
#include "PlaceObjects.h"
#include "PlayerRegistry.h"
#include "PlayerReplies.h"
#include "SaveAnswer.h"

#include <optional>

namespace {

const QString& noPermission()
{
    static const QString text = GameMessage::status(QStringLiteral("Você não tem permissão para isso!"));
    return text;
}

// sla, exa, tla: the element's text under the reply code, to the sender.
void fetch(CommandContext& context, const CommandRequest& request, QLatin1StringView replyCode,
           bool answerMissing)
{
    const ElementReplies elements(context);
    const std::optional<QString> text = elements.read(request.arguments);
    if (!text) {
        if (answerMissing)
            context.SendToPlayer(request.sourceAddress,
                                 GameMessage::status(QStringLiteral("Arquivo não encontrado!")));
        return;
    }
    elements.send(request.sourceAddress, replyCode, request.arguments, *text, request.sourceAddress);
}

void mov(CommandContext& context, const CommandRequest& request)
{
    const ElementReplies elements(context);
    PlayerRegistry& registry = context.registry();
    const QString& place = request.arguments;
    if (place == registry.row(request.row).Sl)
        return;
    const std::optional<QString> text = elements.read(place);
    if (!text) {
        context.SendToPlayer(request.sourceAddress,
                             GameMessage::status(QStringLiteral("Este local não existe!")));
        return;
    }
    // A place that could not be shown is not entered.
    if (!Frames::fits(MessageCode::Mov, *text)) {
        elements.refuseTooLarge(place, Frames::serverFrameSize(MessageCode::Mov, text->size()),
                                request.sourceAddress);
        return;
    }
    if (!registry.setField(request.row, Column::Sl, place)) {
        context.SendToPlayer(request.sourceAddress, Player::invalidTextAnswer());
        return;
    }
    context.SendToPlayer(request.sourceAddress,
                         GameMessage::of(MessageCode::Mov, ElementReply{*text}.encode()));
    context.SendWhoList(request.row);
}

// obj, obp: one reply per name of the list, under the received code.
void objects(CommandContext& context, const CommandRequest& request, QLatin1StringView code)
{
    const ElementReplies elements(context);
    for (const QString& name : ObjectList::requestedNames(request.arguments)) {
        if (name.size() >= ObjectRecord::NameLimit)
            continue;
        if (const std::optional<QString> text = elements.read(name))
            elements.send(request.sourceAddress, code, name, *text, request.sourceAddress);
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

// The kinds of element whose list names the name, letter case ignored; may be several or none.
std::vector<ElementKind> listedKinds(const ElementFiles& elements, const QString& name)
{
    std::vector<ElementKind> kinds;
    for (const ElementKind kind : {ElementKind::Position, ElementKind::Action, ElementKind::Object}) {
        const ElementList::ReadResult list =
            ElementList::read(elements.programDir() + ElementList::fileName(kind));
        if (list.list.contains(name))
            kinds.push_back(kind);
    }
    return kinds;
}

// Whether the sender may replace a stored element: for every kind that the lists give it (an
// element that no list names counts as an action), the right of that kind and the element's
// author line.
bool mayReplace(CommandContext& context, const PlayerRecord& sender, const QString& name,
                const QStringList& stored)
{
    std::vector<ElementKind> kinds = listedKinds(context.elements(), name);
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

void nva(CommandContext& context, const CommandRequest& request, const NvaPayload& nva)
{
    const QString& name = nva.name;
    const QString& text = nva.text;
    const PlayerRecord sender = context.registry().row(request.row);

    const PermissionMask rights = PermissionMask::ofAtrib(sender.Atrib);
    const bool mayEdit =
        rights.grants(PermissionMask::PermEditGame) || rights.grants(PermissionMask::PermEditObjects);
    if (!mayEdit || !ElementName::allows(name)) {
        context.SendToPlayer(request.sourceAddress, noPermission());
        return;
    }
    if (!context.elements().find(name).isEmpty()) {
        // An element that exists but cannot be read cannot be checked, so it is not replaced.
        const std::optional<QStringList> stored = context.elements().readLines(name);
        if (!stored || !mayReplace(context, sender, name, *stored)) {
            context.SendToPlayer(request.sourceAddress, noPermission());
            return;
        }
    }
    if (!SaveAnswer::done(context, request.sourceAddress, SaveAnswer::cannotWrite(name),
                          [&] { context.elements().writeText(name, text); }))
        return;
    context.SendToPlayer(request.sourceAddress, GameMessage::status(QStringLiteral("Ok!")));
}

// An object name goes into a list of names each closed by ":" and into a registry field.
bool isObjectName(const QString& name)
{
    return !name.contains(u':') && Player::textAllowed(Column::Obj, name);
}

// To everyone in the place, one after the other: the place's new text, then the narration.
void tellPlace(CommandContext& context, const QString& place, const PositionFile& position,
               const QString& narration)
{
    const QString pos = GameMessage::of(MessageCode::Pos, PlaceObjects::text(position));
    const PlayerRegistry& registry = context.registry();
    for (int r = registry.nextOnlineIn(place, 0); r != 0; r = registry.nextOnlineIn(place, r)) {
        const QString address = registry.row(r).Ip;
        context.SendToPlayer(address, pos);
        context.SendToPlayer(address, narration);
    }
}

enum class Move { Drop, Take };

// slt and peg. The place file is written before the carried objects change, so a failed write
// leaves the object where it was.
void moveObject(CommandContext& context, const CommandRequest& request, Move move)
{
    PlayerRegistry& registry = context.registry();
    const PlayerRecord me = registry.row(request.row);
    const QString& object = request.arguments;

    std::optional<PositionFile> place = PlaceObjects::read(context.elements(), me.Sl);
    if (!place)
        return;
    if (!isObjectName(object)) {
        context.SendToPlayer(request.sourceAddress, Player::invalidTextAnswer());
        return;
    }
    // Only an object lying here is taken and only a carried one dropped: a client never asks for
    // another, and one that does would conjure it or copy it.
    const QString& from = move == Move::Drop ? me.Obj : place->objects();
    if (!ObjectList::contains(from, object))
        return;

    QString carried;
    if (move == Move::Drop) {
        place->setObjects(ObjectList::append(place->objects(), object));
        carried = ObjectList::remove(me.Obj, object);
    } else {
        place->setObjects(ObjectList::remove(place->objects(), object));
        carried = ObjectList::append(me.Obj, object);
    }
    // A place that would grow too large to be sent again keeps its text.
    const QString newText = PlaceObjects::text(*place);
    if (!Frames::fits(MessageCode::Pos, newText)) {
        ElementReplies(context).refuseTooLarge(
            me.Sl, Frames::serverFrameSize(MessageCode::Pos, newText.size()), request.sourceAddress);
        return;
    }
    if (!SaveAnswer::done(context, request.sourceAddress, SaveAnswer::cannotWrite(me.Sl),
                          [&] { PlaceObjects::write(context.elements(), me.Sl, *place); }))
        return;
    registry.setField(request.row, Column::Obj, carried);

    const Narration narration =
        move == Move::Drop ? Narration::dropped(me.Nick, object) : Narration::taken(me.Nick, object);
    tellPlace(context, me.Sl, *place, GameMessage::of(MessageCode::Msg, narration.encode()));
    const PlayerRecord after = registry.row(request.row);
    context.SendToPlayer(after.Ip, PlayerReplies::ddjMessage(after));
}

void atr(CommandContext& context, const AtrPayload& atr)
{
    const std::optional<qint32> index = DecimalNumber::read(atr.index);
    const std::optional<qint32> value = DecimalNumber::read(atr.value);
    if (!index || !value || !GameRegisters::validIndex(*index))
        return;
    context.SendToAllOnline(GameMessage::of(MessageCode::Atr, atr.encode()));
    context.registers().set(*index, *value);
}

// att keeps at most this many characters of what follows the changed field.
constexpr int AttTailLength = 100;

void att(CommandContext& context, const CommandRequest& request, const AttPayload& att)
{
    // Only the six PlayerAttributes change this way.
    if (att.field < Atrib::FirstAttributeField || att.field >= Atrib::FieldCount)
        return;
    const int field = att.field;
    const QString& value = att.value;
    if (value.contains(u':'))
        return;
    PlayerRegistry& registry = context.registry();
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
        context.SendToPlayer(request.sourceAddress, Player::invalidTextAnswer());
}

}  // namespace

void registerWorldCommands(CommandTable& table, CommandContext& context)
{
    CommandContext* c = &context;
    using namespace MessageCode;
    table.registerCommand(Sla, [c](const CommandRequest& r) { fetch(*c, r, Txa, true); });
    table.registerCommand(Exa, [c](const CommandRequest& r) { fetch(*c, r, Aco, true); });
    table.registerCommand(Tla, [c](const CommandRequest& r) { fetch(*c, r, Tla, false); });
    table.registerCommand(Mov, [c](const CommandRequest& r) { mov(*c, r); });
    table.registerCommand(Obj, [c](const CommandRequest& r) { objects(*c, r, Obj); });
    table.registerCommand(Obp, [c](const CommandRequest& r) { objects(*c, r, Obp); });
    table.registerCommand<NvaPayload>(Nva,
                                      [c](const CommandRequest& r, const NvaPayload& p) { nva(*c, r, p); });
    table.registerCommand(Slt, [c](const CommandRequest& r) { moveObject(*c, r, Move::Drop); });
    table.registerCommand(Peg, [c](const CommandRequest& r) { moveObject(*c, r, Move::Take); });
    table.registerCommand<AtrPayload>(Atr, [c](const AtrPayload& p) { atr(*c, p); });
    table.registerCommand<AttPayload>(Att,
                                      [c](const CommandRequest& r, const AttPayload& p) { att(*c, r, p); });
}
