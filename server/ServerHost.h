#pragma once

#include "Clock.h"
#include "GameServer.h"
#include "QtUdpEndpoint.h"
#include "SecretStore.h"
#include "ServerSettings.h"

class OperatorSink;

// What every server program wires the same way: the live settings, the secret store of config.ini,
// the game socket and the server core, with the socket's datagrams going into the pipeline. The
// program supplies the operator sink (the window's status line, or the console).
class ServerHost {
public:
    // programDir: ProgramDir (the executable's folder, ending "/"); logDir: the folder of the day
    // logs (the current directory, ending "/").
    ServerHost(QString programDir, QString logDir, OperatorSink& sink);

    // The executable's folder and the current directory, each ending with "/".
    static QString executableFolder();
    static QString currentFolder();

    // Program start: the DayStamp and its day log.
    void create();
    // First activation (config.ini, registry, registers), then the game socket on port 8876 of
    // every address; only then do datagrams reach the pipeline. false, with a readable text, when
    // the port cannot be bound.
    bool activate(QString* error = nullptr);
    // Program end: the registry and config.ini are saved.
    void shutdown();

    GameServer& server() { return server_; }
    ServerSettings& settings() { return settings_; }
    QtUdpEndpoint& endpoint() { return udp_; }

private:
    SystemClock clock_;
    SecretStore secrets_;
    ServerSettings settings_;
    QtUdpEndpoint udp_;
    GameServer server_;
};
