#include "ServerHost.h"

#include "Ports.h"
#include "ServerCommands.h"

#include <QCoreApplication>
#include <QDir>

ServerHost::ServerHost(QString programDir, QString logDir, OperatorSink& sink)
    : server_(std::move(programDir), std::move(logDir), settings_, udp_, clock_, sink, secrets_)
{
    registerServerCommands(server_);
}

QString ServerHost::executableFolder()
{
    return QCoreApplication::applicationDirPath() + u'/';
}

QString ServerHost::currentFolder()
{
    return QDir::currentPath() + u'/';
}

bool ServerHost::listen(QString* error)
{
    if (!udp_.bind(Ports::ServerPort, error))
        return false;
    QObject::connect(&udp_, &UdpEndpoint::datagramReceived, &server_, &GameServer::UDP1DataReceived);
    return true;
}
