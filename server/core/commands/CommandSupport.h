#pragma once

#include "ElementFiles.h"
#include "ElementKind.h"
#include "MailBox.h"
#include "PositionFile.h"

#include <QChar>
#include <QLatin1StringView>
#include <QString>

#include <optional>
#include <vector>

class GameServer;
struct PlayerRecord;

// What the command families share: the server, the element files and mail boxes of ProgramDir,
// and the replies built from registry rows.
class CommandSupport {
public:
    explicit CommandSupport(GameServer& server);

    GameServer& server;
    ElementFiles elements;
    MailBox mail;

    // --- Replies built from rows ----------------------------------------------------------------
    // "ddj:" + Nv + Cd + Sl + "|" + Obj + "|" + Atrib + "|...".
    static QString ddjMessage(const PlayerRecord& record);
    // "inf:" + Nv + Cd + Sl + "|" + Obj + "|" + Atrib + "|" + the password to a level-9 asker,
    // "******" to anyone else.
    static QString infMessage(const PlayerRecord& target, const PlayerRecord& asker);

    // --- Element files named from the network or a row's place --------------------------------
    // The whole text of the element, under the ElementName rule; nullopt when the name breaks the
    // rule, or the file is missing or unreadable.
    std::optional<QString> readElement(const QString& name) const;

    // Sends code + ":" + text. A text too large for one datagram is not sent: the player who asked
    // (at askerAddress) gets a short status text instead, and the operator is told which element.
    // true when the element went out.
    bool sendElement(const QString& address, QLatin1StringView code, const QString& name, const QString& text,
                     const QString& askerAddress);
    // The asker's side of an element that does not fit.
    void refuseTooLarge(const QString& name, qsizetype frameSize, const QString& askerAddress);
    static QString tooLargeAnswer();

    // The kinds of element whose list names the name, letter case ignored; may be several or none.
    std::vector<ElementKind> listedKinds(const QString& name) const;

    // A place into which objects may be dropped or from which they may be taken: a name that keeps
    // the ElementName rule and that the positions list names (so a player never writes into an action
    // or an object), whose file can be read and has its objects line. nullopt otherwise.
    std::optional<PositionFile> readPlaceForObjects(const QString& place) const;
    // Writes the place back; throws EventError when it cannot be written.
    void writePlace(const QString& place, const PositionFile& position) const;

    // The "pos:" message of a position's text.
    static QString positionText(const PositionFile& position);
};
