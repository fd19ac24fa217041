#pragma once

#include <QObject>
#include <QString>

class ServerLink;
class StatusSink;
struct ClientSettings;
struct DdjPayload;
struct OwnPlayerState;

// The connection to one game server: the connect and disconnect button Bs2 with its lamp Luz1,
// the presence reports that follow the application's focus, and the server's "ddj" (the player's
// own record; the first one enters the game) and "off" (the server refused the player). The window
// follows the signals.
class Connection : public QObject {
    Q_OBJECT
public:
    // Luz1: L0 unlit (not connected), L1 red (entry requested), L2 cyan (in the game).
    enum class Lamp { L0, L1, L2 };

    Connection(const ClientSettings& settings, OwnPlayerState& player, ServerLink& link, StatusSink& status,
               QObject* parent = nullptr);

    // Connects ("slc:" after the checks of Server, Nick and Senha) or, when connected, disconnects.
    void connectOrDisconnect();

    // The application was activated or deactivated: "fc+:" or "fc-:" while connected. A send that
    // fails goes to the status line, not to a box (a box would move the focus again).
    void GanhaFoco();
    void PerdeFoco();

    // "fc-" (no ":") while connected: the player is away while another page is shown.
    void reportAway();

    // "ddj": the lamp and OwnPlayerState; the first one after a connect enters the game. One
    // without its level and condition (a payload of fewer than 2 characters) is ignored. An
    // attribute that is no whole number throws the conversion error, after what came before it
    // was taken.
    void handleDdj(const DdjPayload& ddj);
    // "off": lamp unlit, online list emptied, not connected; the rest stays as it was.
    void handleOff(const QString& payload);

    Lamp lamp() const { return lamp_; }
    bool connected() const;

signals:
    void lampChanged(Connection::Lamp lamp);
    // Lista is emptied.
    void onlineListCleared();
    // Imgf is filled with the ColourKey: the who-is-here strip is empty.
    void whoIsHereCleared();
    // Nick, Senha and Jogo are enabled (true) or disabled (false).
    void identityEditable(bool editable);
    // Both notebooks show page 1, the game.
    void gameEntered();
    // Memo1 receives the keyboard focus.
    void chatInputFocused();
    // A "ddj" has renewed the own player's record.
    void ownPlayerChanged();

private:
    void setLamp(Lamp lamp);
    void connectToServer();
    void disconnectFromServer();
    void reportFocus(const QString& message);

    const ClientSettings& settings_;
    OwnPlayerState& player_;
    ServerLink& link_;
    StatusSink& status_;
    Lamp lamp_ = Lamp::L0;
};
