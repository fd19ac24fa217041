#pragma once

#include "PlayerPageFields.h"

#include <QLatin1StringView>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class GameFiles;
class LineList;
class ServerLink;
class Sons;
class StatusSink;
class TextHolder;
struct InfPayload;
struct LsjPayload;
struct OwnPlayerState;
struct TtjPayload;

// The player page's record of one player as the server keeps it: the fields, ViewedMask and the
// permission toggles, the page's opening with its "fc-" and "inf:", the server's "inf", "lsj" and
// "ttj", the personal list Jogadores and the nick picked last, which Label10 shows. The window
// shows what the signals tell; the administration buttons are PlayerAdministration's.
//
// Only the newest viewing reaches the page: a page opening, another "inf", a pick in Jogadores or
// a disconnection handled inside an "inf"'s photo download ends the older one there.
class PlayerDetails : public QObject {
    Q_OBJECT
public:
    // The nick picked last while nobody was picked: Label10's caption at start.
    static constexpr QLatin1StringView NoPlayer{"Jogador"};

    // reportAway: "fc-" while connected.
    PlayerDetails(const OwnPlayerState& player, ServerLink& link, StatusSink& status, Sons& sons,
                  GameFiles& files, LineList& jogadores, TextHolder& regras, std::function<void()> reportAway,
                  QObject* parent = nullptr);

    // What the window tells: whether Abook shows this page, and how the viewed player's objects are
    // shown on the player strip.
    void setPageShown(std::function<bool()> shown) { pageShown_ = std::move(shown); }
    void setShowPlayerObjects(std::function<void()> show) { showPlayerObjects_ = std::move(show); }

    // The portrait Mago shows for the own level: 3 for "9", 2 for "8", 1 for "7", 0 for "0" to
    // "6"; nullopt (unchanged) for any other character.
    static std::optional<int> portraitOf(QChar level);

    // The player page opens (Bt3), asking for the data of the nick picked last.
    void openPage();
    // A player picked on the who-is-here strip or the online list: sound 8, the nick picked last :=
    // nick, the page opens, and the chat input gets the focus.
    void pickPlayer(const QString& nick);
    // An item of Jogadores picked: its data asked for.
    void pickListedPlayer(const QString& nick);
    // The nick field appended to Jogadores, also when empty or listed already (Bx5). A nick holding
    // a line break (a name the server listed can) is refused with a status text: it would be two
    // lines of jogadores.txt.
    void addNickToJogadores();
    // The viewed player's right n (0 to 9, the label PrmN) granted or withdrawn: only a level "9".
    void togglePermission(int n);

    void handleInf(const InfPayload& inf);
    // The own record renewed by a "ddj": while the page shows the own player (ownNick), its
    // objects field and the player strip show what that player carries now. Another player's page
    // keeps the last "inf".
    void ownObjectsChanged(const QString& ownNick, const QString& objects);
    // "lsj": Regras := its text, and Jogadores := its nicks when it has any.
    void handleLsj(const QString& text, const LsjPayload& lsj);
    void handleTtj(const TtjPayload& ttj);
    // The disconnection: a viewing still waiting for its photo goes no further.
    void disconnected();

    PlayerPageFields& fields() { return fields_; }
    const PlayerPageFields& fields() const { return fields_; }
    const QString& ViewedMask() const { return viewedMask_; }
    const QString& pickedNick() const { return pickedNick_; }
    const QString& TotalJog() const { return totalJog_; }

signals:
    // Lb49 emptied, both notebooks on the player page, Mago the portrait of the own level.
    void pageOpened();
    void fieldsChanged();
    // Img10 shows the marks of ViewedMask.
    void maskChanged();
    // Img4 is made visible and loads the picture at path (a picture that does not load leaves it).
    void photoShown(const QString& path);
    void photoHidden();
    void pickedNickChanged(const QString& text);
    void totalChanged(const QString& text);
    void chatInputFocused();

private:
    void setPickedNick(const QString& text);
    // The marks and the photo; false when a newer viewing began during the download.
    bool ShowPermissionsAndPhoto(quint64 viewing);

    const OwnPlayerState& player_;
    ServerLink& link_;
    StatusSink& status_;
    Sons& sons_;
    GameFiles& files_;
    LineList& jogadores_;
    TextHolder& regras_;
    std::function<void()> reportAway_;
    std::function<bool()> pageShown_;
    std::function<void()> showPlayerObjects_;

    PlayerPageFields fields_;
    QString viewedMask_;
    QString pickedNick_{NoPlayer};
    QString totalJog_{QStringLiteral("0")};
    quint64 viewing_ = 0;
};
