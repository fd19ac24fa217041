/*
 * Builds the server core and directory link over the shared settings, clock, secret store and two
 * UDP endpoints, and registers the server's commands. listen binds both sockets and connects their
 * datagrams. Only the game port decides whether listen succeeds.
 */
#include "ServerHost.h"

#include "OperatorSink.h"
#include "Ports.h"
#include "ServerCommands.h"

// The members server_ uses are declared before it, so they exist when it is built.
ServerHost::ServerHost(QString programDir, QString logDir, OperatorSink& sink)
    : server_(std::move(programDir), std::move(logDir), settings_, udp_, clock_, sink, secrets_),
      directory_(settings_, udp2_, sink)
{
    registerServerCommands(server_.commands(), server_);
}

void ServerHost::stopping()
{
    udp_.stopping();
    udp2_.stopping();
}

bool ServerHost::listen(QString* error)
{
    // Fails before any signal is connected.
    if (!udp_.bind(Ports::ServerPort, error))
        return false;
    QObject::connect(&udp_, &UdpEndpoint::datagramReceived, &server_, &GameServer::UDP1DataReceived);
    // A reply the system refused after its handler ended: told as the handler's own failure was.
    QObject::connect(&udp_, &QtUdpEndpoint::sendFailed, &server_,
                     [this](const QString& text) { server_.sink().showError(text); });

    QString directoryError;
    // A failed directory bind is only shown on the status line; listen still returns true.
    if (udp2_.bind(Ports::DirectoryReplyPort, &directoryError))
        QObject::connect(&udp2_, &UdpEndpoint::datagramReceived, &directory_, &DirectoryLink::UDP2DataReceived);
    else
        server_.sink().showStatus(directoryError);
    return true;
}
