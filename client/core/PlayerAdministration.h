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

    void Bx1Click();   // create: "crj:" + nick + "|" + password
    void Bx2Click();   // remove: "del:" + nick
    void Bx3Click();   // suspend or reinstate: "spr:" + nick
    void Bx4Click();   // alter: the alt message
    void Bx6Click();   // current data: "inf:" + nick
    void Bx10Click();  // registered players: "lsj:"
    void Bx11Click();  // masters: "lsm:"

private:
    void refuse(const QString& text);

    const PlayerDetails& page_;
    const OwnPlayerState& player_;
    ServerLink& link_;
    StatusSink& status_;
};
