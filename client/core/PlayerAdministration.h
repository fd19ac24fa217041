#pragma once

#include <QString>

class PlayerDetails;
class ServerLink;
class StatusSink;
struct OwnPlayerState;

// The administration buttons of the player page. Each checks, in order, the own level at the
// moment of the click and the page's fields; the first check that fails shows its text (sound 5)
// and nothing is sent. The server checks everything again.
class PlayerAdministration {
public:
    PlayerAdministration(const PlayerDetails& page, const OwnPlayerState& player, ServerLink& link,
                         StatusSink& status);

    void createPlayer();          // Bx1: "crj:" + nick + "|" + password
    void removePlayer();          // Bx2: "del:" + nick
    void suspendOrReinstate();    // Bx3: "spr:" + nick
    void savePlayer();            // Bx4, alter: the alt message
    void askCurrentData();        // Bx6: "inf:" + nick
    void askRegisteredPlayers();  // Bx10: "lsj:"
    void askMasters();            // Bx11: "lsm:"

private:
    void refuse(const QString& text);

    const PlayerDetails& page_;
    const OwnPlayerState& player_;
    ServerLink& link_;
    StatusSink& status_;
};
