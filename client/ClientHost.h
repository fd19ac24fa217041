#pragma once

#include "ClientCore.h"
#include "ClientOptions.h"
#include "QtHttpFetcher.h"
#include "QtSoundBank.h"
#include "QtSoundOutput.h"
#include "QtUdpEndpoint.h"
#include "QtWavPlayer.h"
#include "SodiumSecretStore.h"

// What every client program wires the same way: the client core over the real game socket UDP1,
// the HTTP client, the secret store of the stored passwords and the sound output with the ten
// interface sounds and the WAV player.
class ClientHost {
public:
    using Options = ClientOptions;

    // programDir: ProgramDir (the executable's folder, ending "/"), whose files give the options.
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
