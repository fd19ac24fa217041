/*
 * Bundles what command handlers share around a GameServer reference: element files and mail boxes
 * opened on the server's program directory, replies built from registry rows, and element sending
 * that checks the datagram limit first. sendElement and refuseTooLarge work as a pair: a text that
 * does not fit is reported on the operator's status line and replaced by a short status message to
 * the asker. readPlaceForObjects narrows element reading to listed position files that carry an
 * objects line, and writePlace stores such a file back.
 */
#include "CommandSupport.h"

#include "ElementList.h"
#include "ElementName.h"
#include "Frames.h"
#include "GameServer.h"
#include "LineFile.h"
#include "OperatorSink.h"
#include "PlayerRecord.h"

CommandSupport::CommandSupport(GameServer& server)
    : server(server), elements(server.programDir()), mail(server.programDir())
{
}

QString CommandSupport::ddjMessage(const PlayerRecord& record)
{
    // Nv, Cd and Sl are joined with no separator between them; only Obj and Atrib are bounded by
    // '|', and the literal "|..." closes the text.
    return QStringLiteral("ddj:") + record.Nv + record.Cd + record.Sl + u'|' + record.Obj + u'|' + record.Atrib +
           QStringLiteral("|...");
}

QString CommandSupport::infMessage(const PlayerRecord& target, const PlayerRecord& asker)
{
    // Only the level character '9' of the asker's Nv unlocks the real password; any other level
    // gets six asterisks.
    const QString password = Player::level(asker.Nv) == u'9' ? target.Senha : QStringLiteral("******");
    return QStringLiteral("inf:") + target.Nv + target.Cd + target.Sl + u'|' + target.Obj + u'|' + target.Atrib +
           u'|' + password;
}

std::optional<QString> CommandSupport::readElement(const QString& name) const
{
    // The name is checked before any file is opened, so a name taken from the network never
    // reaches the file layer unless it keeps the ElementName rule.
    if (!ElementName::allows(name))
        return std::nullopt;
    return elements.readText(name);
}

QString CommandSupport::tooLargeAnswer()
{
    return QStringLiteral("sys:Elemento grande demais para enviar!");
}

void CommandSupport::refuseTooLarge(const QString& name, qsizetype frameSize, const QString& askerAddress)
{
    // The status line, not the error box: a player can ask for the element again and again.
    server.sink().showStatus(QStringLiteral("Elemento grande demais para um datagrama: ") + name +
                             QStringLiteral(" (") + QString::number(frameSize) + QStringLiteral(" de ") +
                             QString::number(Frames::DatagramLimit) + QStringLiteral(" bytes)."));
    server.SendToPlayer(askerAddress, tooLargeAnswer());
}

bool CommandSupport::sendElement(const QString& address, QLatin1StringView code, const QString& name,
                                 const QString& text, const QString& askerAddress)
{
    // The size is measured on the code and the whole text; on failure the computed frame size is
    // passed on so the operator message can show it against Frames::DatagramLimit.
    if (!Frames::fits(code, text)) {
        refuseTooLarge(name, Frames::serverFrameSize(code, text.size()), askerAddress);
        return false;
    }
    // The result is SendToPlayer's own, so false also covers an empty address.
    return server.SendToPlayer(address, code + u':' + text);
}

std::vector<ElementKind> CommandSupport::listedKinds(const QString& name) const
{
    std::vector<ElementKind> kinds;
    // Each of the three lists is read from disk on every call; a name found in several lists
    // yields several kinds, in the order position, action, object.
    for (const ElementKind kind : {ElementKind::Position, ElementKind::Action, ElementKind::Object}) {
        const ElementList::ReadResult list = ElementList::read(server.programDir() + ElementList::fileName(kind));
        if (list.list.contains(name))
            kinds.push_back(kind);
    }
    return kinds;
}

std::optional<PositionFile> CommandSupport::readPlaceForObjects(const QString& place) const
{
    if (!ElementName::allows(place))
        return std::nullopt;
    const ElementList::ReadResult positions =
        ElementList::read(server.programDir() + ElementList::fileName(ElementKind::Position));
    // Requiring the positions list keeps a name that only the action or object list holds from
    // being opened as a place.
    if (!positions.list.contains(place))
        return std::nullopt;
    std::optional<QStringList> lines = elements.readLines(place);
    if (!lines)
        return std::nullopt;
    PositionFile position(std::move(*lines));
    if (!position.hasObjectsLine())
        return std::nullopt;
    return position;
}

void CommandSupport::writePlace(const QString& place, const PositionFile& position) const
{
    elements.writeLines(place, position.lines());
}

QString CommandSupport::positionText(const PositionFile& position)
{
    return LineFile::joinLines(position.lines());
}
