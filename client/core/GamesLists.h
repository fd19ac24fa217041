#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <QString>
#include <QStringList>

class LineList;
class ServerLink;
class StatusSink;
struct ClientSettings;
struct OwnPlayerState;

// The two games lists of the settings page: my games (Jogos, saved as jogos.txt), the games the
// player registered in, each line the game padded to 16 characters, the nick, "," and the
// password, from which a pick fills Jogo, Nick and Senha; and the available games (QueJogs), as the
// game directory last listed them ("jdo" asks, "ldj" answers), with the information about one of
// them (Memo4: "ifj" asks and answers). The directory is reached like a game server: through the
// transport, at the address the Server setting names, and heard only from there.
class GamesLists : public QObject {
    Q_OBJECT
public:
    // A line of the directory's list that separates groups of games.
    static constexpr QLatin1StringView Separator{"----------"};
    static constexpr int PasswordLimit = 20;

    GamesLists(ClientSettings& settings, LineList& jogos, const OwnPlayerState& player, ServerLink& link,
               StatusSink& status, QObject* parent = nullptr);

    // The line of my games for a game, a nick and a password.
    static QString gameLine(const QString& game, const QString& nick, const QString& password);
    struct Pick {
        QString game;
        QString nick;
        QString password;
    };
    // What a line of my games gives back, by the bounded scans: the game up to the first blank,
    // the nick after the blanks up to the next ",", at most 20 characters of password after it.
    static Pick pick(const QString& line);

    // Bx8: the current game, nick and password appended to my games, unchecked.
    void addCurrentGame();
    // A pick in my games (row -1: none). Refused while connected: the server would see another
    // player at this address.
    void pickMyGame(int row);
    // Bx12: the available games asked for.
    void askAvailableGames();
    // A pick in the available games (row -1: none): the information about it asked for.
    void askGameInformation(int row);

    // "ldj" and "ifj".
    void handleLdj(const QString& payload);
    void handleIfj(const QString& payload);

    // QueJogs.
    const QStringList& available() const { return available_; }
    // Memo4's lines.
    const QStringList& information() const { return information_; }

signals:
    // Jogo, Nick and Senha were filled from a pick.
    void settingsPicked();
    void availableChanged();
    void informationChanged();

private:
    void setInformation(QStringList lines);

    ClientSettings& settings_;
    LineList& jogos_;
    const OwnPlayerState& player_;
    ServerLink& link_;
    StatusSink& status_;
    QStringList available_;
    QStringList information_;
};
