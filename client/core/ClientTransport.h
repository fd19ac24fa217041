#pragma once

#include "ServerLink.h"

#include <QString>

#include <functional>
#include <optional>

class ClientDownloader;
class StatusSink;
class UdpEndpoint;
struct ClientSettings;
struct Deployment;

// SendToServer: every message of the client leaves here, framed with the player's nick and
// password, as one datagram to the server port of the host that the Server setting names. A name
// under the DirectoryDomain is looked up in the web host's address list, which is downloaded when
// the setting has changed since the last look-up that found its address. The address each datagram went to is
// the current server address, the only one whose datagrams the client takes.
class ClientTransport final : public ServerLink {
public:
    // Binds the game socket UDP1 on the client port; false, with a readable text, when another
    // program holds it.
    using BindGamePort = std::function<bool(QString* error)>;

    ClientTransport(const ClientSettings& settings, const Deployment& deployment, QString programDir,
                    UdpEndpoint& udp, BindGamePort bind, ClientDownloader& downloader, StatusSink& status);

    // Empties the status text, then sends at most one datagram. Refused, with a status text, when
    // the game port is not held (replies would reach another program), when the frame is longer
    // than a datagram, when the address must be looked up while a download runs, and when the
    // address list could not be fetched or does not name the Server: the host is then emptied (nick
    // and password never go to the previous server) and the next send fetches the list again.
    // Throws the endpoint's EventError for an unresolvable host.
    bool SendToServer(const QString& message) override;

    // The first activation binds the game port; until it is held every send tries again.
    bool bindGamePort();
    bool gamePortHeld() const { return portHeld_; }

    const QString& currentServerAddress() const { return currentServerAddress_; }
    const QString& remoteHost() const { return remoteHost_; }
    const QString& lastLookedUp() const { return lastLookedUp_; }

private:
    bool workOutAddress(const QString& server);
    std::optional<QString> lookUpInAddressList(const QString& server);

    const ClientSettings& settings_;
    const Deployment& deployment_;
    QString programDir_;
    UdpEndpoint& udp_;
    BindGamePort bind_;
    ClientDownloader& downloader_;
    StatusSink& status_;
    bool portHeld_ = false;
    QString remoteHost_;
    QString lastLookedUp_;
    QString currentServerAddress_;
};
