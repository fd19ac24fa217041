#pragma once

#include "Clock.h"
#include "GameServer.h"
#include "QtUdpEndpoint.h"
#include "ServerSettings.h"
#include "SodiumSecretStore.h"

class OperatorSink;

// What every server program wires the same way: the live settings, the secret store of config.ini,
// the game socket and the server core, with the socket's datagrams going into the pipeline. The
// program supplies the operator sink (the window's status line, or the console).
class ServerHost {
public:
    // programDir: ProgramDir (the executable's folder, ending "/"); logDir: the folder of the day
    // logs (the current directory, ending "/").
    ServerHost(QString programDir, QString logDir, OperatorSink& sink);

    // The game socket, bound on the server port of every address, its datagrams going into the pipeline.
    // Called after the first activation, so no datagram is handled before it. false, with a
    // readable text, when the port cannot be bound.
    bool listen(QString* error = nullptr);

    GameServer& server() { return server_; }
    ServerSettings& settings() { return settings_; }
    QtUdpEndpoint& endpoint() { return udp_; }

private:
    SystemClock clock_;
    SodiumSecretStore secrets_;
    ServerSettings settings_;
    QtUdpEndpoint udp_;
    GameServer server_;
};
