#pragma once

#include "Clock.h"
#include "DirectoryLink.h"
#include "GameServer.h"
#include "QtHttpFetcher.h"
#include "QtUdpEndpoint.h"
#include "ServerSettings.h"
#include "SodiumSecretStore.h"

class OperatorSink;

// What every server program wires the same way: the live settings, the secret store of config.ini,
// the game socket and the server core, with the socket's datagrams going into the pipeline; the
// directory socket (UDP2) with the directory link; the HTTP fetcher of the e-book's downloads. The
// program supplies the operator sink (the window's status line, or the console).
class ServerHost {
public:
    // programDir: ProgramDir (the executable's folder, ending "/"); logDir: the folder of the day
    // logs (the current directory, ending "/").
    ServerHost(QString programDir, QString logDir, OperatorSink& sink);

    // The game socket, bound on the server port of every address, its datagrams going into the
    // pipeline; then the directory socket on the directory reply port, its datagrams going to the
    // directory link. Called after the first activation, so no datagram is handled before it.
    // false, with a readable text, when the game port cannot be bound; a directory port that
    // cannot be bound is told on the status line and the server runs on without answers from the
    // directory.
    bool listen(QString* error = nullptr);

    GameServer& server() { return server_; }
    ServerSettings& settings() { return settings_; }
    QtUdpEndpoint& endpoint() { return udp_; }
    DirectoryLink& directory() { return directory_; }
    QtUdpEndpoint& directoryEndpoint() { return udp2_; }
    HttpFetcher& fetcher() { return fetcher_; }

    // The program has begun to stop: the sockets' name lookups wait only briefly from now on.
    void stopping();

private:
    SystemClock clock_;
    SodiumSecretStore secrets_;
    ServerSettings settings_;
    QtUdpEndpoint udp_;
    GameServer server_;
    QtUdpEndpoint udp2_;
    DirectoryLink directory_;
    QtHttpFetcher fetcher_;
};
