#include "ClientTransport.h"

#include "AddressList.h"
#include "ClientDownloader.h"
#include "ClientSettings.h"
#include "DownloadFile.h"
#include "Frames.h"
#include "LineFile.h"
#include "Ports.h"
#include "Sons.h"
#include "StatusSink.h"
#include "TextCodec.h"
#include "UdpEndpoint.h"

#include <QFile>

ClientTransport::ClientTransport(const ClientSettings& settings, const Deployment& deployment,
                                 QString programDir, UdpEndpoint& udp, BindGamePort bind,
                                 ClientDownloader& downloader, StatusSink& status)
    : settings_(settings),
      deployment_(deployment),
      programDir_(std::move(programDir)),
      udp_(udp),
      bind_(std::move(bind)),
      downloader_(downloader),
      status_(status)
{
}

bool ClientTransport::bindGamePort()
{
    QString error;
    portHeld_ = bind_ && bind_(&error);
    if (!portHeld_)
        // Words that fit the status line.
        status_.ShowStatus(Sons::Erro,
                           QStringLiteral("Porta %1 ocupada: nada é enviado!").arg(Ports::ClientPort));
    return portHeld_;
}

bool ClientTransport::SendToServer(const QString& message)
{
    status_.showText(QString());
    // Read once: a handler that runs inside a wait below may change the settings.
    const QString server = settings_.Server;
    if (server.isEmpty())
        return false;
    if (!portHeld_ && !bindGamePort())
        return false;
    const QByteArray datagram =
        TextCodec::encode(Frames::buildClientFrame(settings_.Nick, settings_.Senha, message));
    if (datagram.size() > Frames::DatagramLimit) {
        status_.ShowStatus(Sons::Erro, QStringLiteral("Mensagem longa demais: não foi enviada!"));
        return false;
    }
    if (server != lastLookedUp_ && !workOutAddress(server))
        return false;
    currentServerAddress_ = udp_.send(remoteHost_, Ports::ServerPort, datagram);
    return true;
}

bool ClientTransport::workOutAddress(const QString& server)
{
    const bool listed =
        !deployment_.DirectoryDomain.isEmpty() && server.contains(deployment_.DirectoryDomain);
    if (!listed) {
        remoteHost_ = server;
    } else {
        // The list cannot be fetched inside another download's wait: nothing is sent, and the next
        // send looks the name up.
        if (downloader_.busy()) {
            status_.ShowStatus(Sons::Erro, QStringLiteral("Aguarde o fim do download: nada foi enviado!"));
            return false;
        }
        const std::optional<QString> address = lookUpInAddressList(server);
        if (!address) {
            // An address never found is none: nothing goes out, not to the server before either,
            // and the next send fetches the list again.
            remoteHost_.clear();
            lastLookedUp_.clear();
            return false;
        }
        remoteHost_ = *address;
    }
    lastLookedUp_ = server;
    return true;
}

std::optional<QString> ClientTransport::lookUpInAddressList(const QString& server)
{
    const QString path = programDir_ + AddressList::FileName;
    const QString result =
        downloader_.DownloadFile(programDir_, deployment_.addressListBase(), AddressList::FileName);
    std::optional<QString> address;
    if (result == DownloadResult::Ok)
        address = AddressList::lookUp(LineFile::read(path).lines, server, deployment_.DirectoryHost);
    // The list lives in the program folder only between its download and its reading.
    QFile::remove(path);
    if (result != DownloadResult::Ok)
        status_.ShowStatus(Sons::Erro,
                           QStringLiteral("Não foi possível obter a lista de endereços: nada foi enviado!"));
    else if (!address)
        status_.ShowStatus(
            Sons::Erro,
            QStringLiteral("O servidor %1 não está na lista de endereços: nada foi enviado!").arg(server));
    return address;
}
