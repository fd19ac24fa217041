/*
 * Keeps the settings page's two games lists. My games live in the shared LineList: addCurrentGame
 * appends to it, and pickMyGame reads a row back through pick and writes Jogo, Nick and Senha into
 * the settings. The available games and the information about one of them are asked of the server
 * through the link. They change only when handleLdj and handleIfj deliver the answers, and each
 * change is announced by its own signal.
 */
#include "GamesLists.h"

#include "ClientSettings.h"
#include "GameMessage.h"
#include "JogosFile.h"
#include "LineFile.h"
#include "LineList.h"
#include "MessageCode.h"
#include "OwnPlayerState.h"
#include "ServerLink.h"
#include "Sons.h"
#include "StatusSink.h"

GamesLists::GamesLists(ClientSettings& settings, LineList& jogos, const OwnPlayerState& player,
                       ServerLink& link, StatusSink& status, QObject* parent)
    : QObject(parent), settings_(settings), jogos_(jogos), player_(player), link_(link), status_(status)
{
}

QString GamesLists::gameLine(const QString& game, const QString& nick, const QString& password)
{
    // Truncating to GameWidth keeps the nick at character 17 even for a long game name: game
    // "zorv", nick "ana" and password "xyz" give "zorv", twelve blanks, then "ana,xyz".
    return game.leftJustified(JogosFile::GameWidth, u' ', true) + nick + u',' + password;
}

GamesLists::Pick GamesLists::pick(const QString& line)
{
    Pick picked;
    qsizetype at = line.indexOf(u' ');
    if (at < 0)
        at = line.size();
    picked.game = line.left(at);
    // Skips the padding so the nick starts at its first character: "zorv            ana,xyz" gives
    // game "zorv", nick "ana" and password "xyz".
    while (at < line.size() && line[at] == u' ')
        ++at;
    const qsizetype comma = line.indexOf(u',', at);
    if (comma < 0) {
        // With no "," the whole rest is the nick and the password stays empty.
        picked.nick = line.mid(at);
    } else {
        picked.nick = line.mid(at, comma - at);
        picked.password = line.mid(comma + 1, PasswordLimit);
    }
    return picked;
}

void GamesLists::addCurrentGame()
{
    jogos_.append(gameLine(settings_.Jogo, settings_.Nick, settings_.Senha));
}

void GamesLists::pickMyGame(int row)
{
    if (row < 0 || row >= jogos_.lines().size())
        return;
    if (player_.connected) {
        status_.ShowStatus(Sons::Erro, QStringLiteral("Desconecte-se para trocar de jogo"));
        return;
    }
    const Pick picked = pick(jogos_.lines()[row]);
    settings_.Jogo = picked.game;
    settings_.Nick = picked.nick;
    settings_.Senha = picked.password;
    emit settingsPicked();
}

void GamesLists::askAvailableGames()
{
    link_.SendToServer(GameMessage::of(MessageCode::Jdo));
}

void GamesLists::askGameInformation(int row)
{
    // Cleared first, so the information about an earlier pick never stands beside a new one, even
    // when the new row is out of range or a separator.
    setInformation({});
    if (row < 0 || row >= available_.size() || available_[row] == Separator)
        return;
    // Said only once the request is on its way: a refused send has told its reason already.
    if (link_.SendToServer(GameMessage::of(MessageCode::Ifj, available_[row])))
        setInformation({QStringLiteral("Dados sobre o jogo foram solicitados!")});
}

void GamesLists::handleLdj(const QString& payload)
{
    // Each name ends with "|": what follows the last one is no entry.
    QStringList entries = payload.split(u'|');
    // split always yields at least one element, so removeLast has something to drop: "a|b|" gives
    // "a", "b" and an empty last element, and an empty payload gives an empty list.
    entries.removeLast();
    available_ = std::move(entries);
    emit availableChanged();
}

void GamesLists::handleIfj(const QString& payload)
{
    setInformation(LineFile::splitLines(payload));
}

void GamesLists::setInformation(QStringList lines)
{
    information_ = std::move(lines);
    emit informationChanged();
}

#include "moc_GamesLists.cpp"
