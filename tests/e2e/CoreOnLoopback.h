#pragma once

// A player's client core over real UDP, its game socket bound to the client port of its own
// loopback address (one address holds one player, so players on one machine each take one); the
// sound device, the WAV player and the secret store are fakes.
#include "ClientCoreHarness.h"

#include "QtHttpFetcher.h"
#include "QtUdpEndpoint.h"

#include <QTemporaryDir>

struct CoreOnLoopback {
    QTemporaryDir dir;
    QString programDir = dir.path() + QStringLiteral("/");
    ClientCoreHarness<QtUdpEndpoint, QtHttpFetcher> harness;
    ClientCore& core;

    explicit CoreOnLoopback(const QString& address, const QString& webHost = QStringLiteral("127.0.0.1:1"))
        : harness(ClientOptions{address, testDeployment(webHost), QString()}, programDir), core(*harness.core)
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
