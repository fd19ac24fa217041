#pragma once

// A player's client core over real UDP, its game socket bound to the client port of its own
// loopback address (one address holds one player, so players on one machine each take one); the
// sound device, the WAV player and the secret store are fakes.
#include "ClientFakes.h"

#include "ClientCore.h"
#include "FakeSecretStore.h"
#include "Ports.h"
#include "QtHttpFetcher.h"
#include "QtUdpEndpoint.h"

#include <QTemporaryDir>

struct CoreOnLoopback {
    QTemporaryDir dir;
    QString programDir = dir.path() + QStringLiteral("/");
    QtUdpEndpoint udp;
    QtHttpFetcher fetcher;
    FakeSecretStore secrets;
    FakeSoundBank sounds;
    FakeWavPlayer wav;
    ClientCore core;

    explicit CoreOnLoopback(const QString& address, const QString& webHost = QStringLiteral("127.0.0.1:1"))
        : core(programDir, Deployment{webHost, ".talewyn.test", "diretorio.talewyn.test", "localhost"},
               ClientPlatform{udp,
                              [this, address](QString* error) {
                                  return udp.bind(Ports::ClientPort, error, QHostAddress(address));
                              },
                              fetcher, secrets, sounds, wav})
    {
    }

    // The settings a player types before the first connect.
    void settle(const QString& nick, const QString& password)
    {
        core.settings().Server = QStringLiteral("127.0.0.1");
        core.settings().Nick = nick;
        core.settings().Senha = password;
        core.settings().Jogo = QStringLiteral("farol");
    }
};
