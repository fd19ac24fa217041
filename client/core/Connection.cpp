/*
 * Drives the lamp and the own player's record from the button and the server's replies. The
 * connect path lights L1 and sends the request, and a later handleDdj lights L2 and sets
 * connected. Disconnecting and handleOff both unlight the lamp and clear connected, but only
 * disconnecting resets the record and re-enables the identity edits.
 */
#include "Connection.h"

#include "Atrib.h"
#include "ClientSettings.h"
#include "DdjPayload.h"
#include "EventError.h"
#include "GameMessage.h"
#include "IntegerText.h"
#include "MessageCode.h"
#include "OwnPlayerState.h"
#include "PermissionMask.h"
#include "ServerLink.h"
#include "Sons.h"
#include "StatusSink.h"

Connection::Connection(const ClientSettings& settings, OwnPlayerState& player, ServerLink& link,
                       StatusSink& status, QObject* parent)
    : QObject(parent), settings_(settings), player_(player), link_(link), status_(status)
{
}

bool Connection::connected() const
{
    return player_.connected;
}

void Connection::setLamp(Lamp lamp)
{
    lamp_ = lamp;
    emit lampChanged(lamp_);
}

void Connection::connectOrDisconnect()
{
    // The player's connected flag decides, not the lamp: pressing again while L1 waits for a ddj
    // connects again.
    if (player_.connected)
        disconnectFromServer();
    else
        connectToServer();
}

void Connection::connectToServer()
{
    // Checked in this order, so only the first missing setting is reported and nothing is sent.
    if (settings_.Server.isEmpty()) {
        status_.ShowStatus(Sons::Erro, QStringLiteral("Indique um servidor (url ou IP)"));
        return;
    }
    if (settings_.Nick.isEmpty()) {
        status_.ShowStatus(Sons::Erro, QStringLiteral("Informe o seu nick (apelido)"));
        return;
    }
    if (settings_.Senha.isEmpty()) {
        status_.ShowStatus(Sons::Erro, QStringLiteral("Informe sua senha de acesso"));
        return;
    }
    // Lit before the send, and it stays lit if the send returns false.
    setLamp(Lamp::L1);
    if (link_.SendToServer(GameMessage::of(MessageCode::Slc)))
        status_.showText(QStringLiteral("Sua solicitação foi enviada..."));
}

void Connection::disconnectFromServer()
{
    setLamp(Lamp::L0);
    emit onlineListCleared();
    emit whoIsHereCleared();
    // Cleared before the send, so a reply handled during it already sees the player as not
    // connected.
    player_.connected = false;
    // The client is not connected from here on, also when the send fails: its own record and
    // the identity edits go back to their start whatever "off:" does.
    struct Reset {
        Connection& connection;
        // Runs when the scope ends, also when SendToServer throws, so the reset follows the "off"
        // send.
        ~Reset()
        {
            connection.player_.resetPlayer();
            emit connection.identityEditable(true);
        }
    } reset{*this};
    link_.SendToServer(GameMessage::of(MessageCode::Off));
}

void Connection::reportFocus(const QString& message)
{
    if (!player_.connected)
        return;
    try {
        link_.SendToServer(message);
    } catch (const EventError& error) {
        status_.ShowStatus(Sons::Erro, error.text());
    }
}

void Connection::GanhaFoco()
{
    reportFocus(GameMessage::of(MessageCode::FcPlus));
}

void Connection::PerdeFoco()
{
    reportFocus(GameMessage::of(MessageCode::FcMinus));
}

void Connection::reportAway()
{
    // Unlike reportFocus, nothing catches here: an exception from the send reaches the caller.
    if (player_.connected)
        link_.SendToServer(GameMessage::bare(MessageCode::FcMinus));
}

void Connection::handleDdj(const DdjPayload& ddj)
{
    const PlayerFields& fields = ddj.player;
    if (fields.Cd.isEmpty())
        return;
    setLamp(Lamp::L2);
    player_.level = fields.Nv.front();
    player_.place = fields.Sl;
    player_.objects = fields.Obj;
    const Atrib atrib = Atrib::decode(fields.Atrib);
    // A mask that ends early withholds the rights it does not reach.
    player_.permissions = atrib.mask.leftJustified(PermissionMask::Length, u'-');
    for (int i = 0; i < Atrib::AttributeCount; ++i)
        player_.attributes[static_cast<size_t>(i)] =
            IntegerText::decimal(atrib.attributes[static_cast<size_t>(i)]);

    // Taken before connected is set below, so the first ddj after a connect is told apart from
    // later ones.
    const bool entering = !player_.connected;
    if (entering)
        emit gameEntered();
    // Connected before "fc+" goes out: a "ddj" handled inside that send is a later one.
    emit identityEditable(false);
    player_.connected = true;
    if (entering) {
        link_.SendToServer(GameMessage::bare(MessageCode::FcPlus));
        status_.ShowStatus(Sons::Erro, QStringLiteral("Conectado ao jogo ") + settings_.Jogo);
    }
    // Emitted on every ddj, not only the first.
    emit chatInputFocused();
    emit ownPlayerChanged();
}

void Connection::handleOff(const QString&)
{
    // Unlike disconnecting, nothing is sent, and the record, the who-is-here strip and the
    // identity edits stay as they were.
    setLamp(Lamp::L0);
    emit onlineListCleared();
    player_.connected = false;
}

#include "moc_Connection.cpp"
