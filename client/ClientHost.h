#pragma once

#include "ClientCore.h"
#include "QtHttpFetcher.h"
#include "QtSoundBank.h"
#include "QtSoundOutput.h"
#include "QtUdpEndpoint.h"
#include "QtWavPlayer.h"
#include "SodiumSecretStore.h"

#include <QHostAddress>

// What every client program wires the same way: the client core over the real game socket UDP1,
// the HTTP client, the secret store of the stored passwords and the sound output with the ten
// interface sounds and the WAV player.
class ClientHost {
public:
    struct Options {
        // UDP1 binds the client port on this address: every IPv4 address in the program; tests
        // run several clients on one machine, each on its own loopback address.
        QHostAddress bindAddress = QHostAddress(QHostAddress::AnyIPv4);
        Deployment deployment = Deployment::configured();
        // Empty: the user's own key file.
        QString keyFile;
    };

    // programDir: ProgramDir (the executable's folder, ending "/").
    explicit ClientHost(QString programDir);
    ClientHost(QString programDir, Options options);

    ClientCore& core() { return core_; }
    QtUdpEndpoint& endpoint() { return udp_; }
    QtHttpFetcher& fetcher() { return fetcher_; }

    // The program has begun to stop: the game socket's name lookups wait only briefly from now on.
    void stopping() { udp_.stopping(); }

private:
    Options options_;
    SodiumSecretStore secrets_;
    QtUdpEndpoint udp_;
    QtHttpFetcher fetcher_;
    QtSoundOutput output_;
    QtSoundBank sounds_;
    QtWavPlayer wavPlayer_;
    ClientCore core_;
};
