#include "ServerHost.h"

#include "Ports.h"
#include "ServerCommands.h"

ServerHost::ServerHost(QString programDir, QString logDir, OperatorSink& sink)
    : server_(std::move(programDir), std::move(logDir), settings_, udp_, clock_, sink, secrets_)
{
    registerServerCommands(server_);
}

bool ServerHost::listen(QString* error)
{
    if (!udp_.bind(Ports::ServerPort, error))
        return false;
    QObject::connect(&udp_, &UdpEndpoint::datagramReceived, &server_, &GameServer::UDP1DataReceived);
    return true;
}
