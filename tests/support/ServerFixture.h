#pragma once

#include "FakeClock.h"
#include "FakeEndpoint.h"
#include "FakeSecretStore.h"
#include "GameFolderBuilder.h"
#include "GameServer.h"
#include "RecordingSink.h"
#include "ServerSettings.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A server core over a fresh temporary folder, with a fake endpoint, clock and operator sink:
// ProgramDir is the folder's root, the day logs go to "cwd/" inside it (the process's current
// directory stands apart from ProgramDir).
class ServerFixture {
public:
    QTemporaryDir dir;
    QString programDir = dir.path() + u'/';
    QString logDir = programDir + QStringLiteral("cwd/");
    ServerSettings settings;
    FakeEndpoint udp;
    FakeClock clock;
    RecordingSink sink;
    FakeSecretStore secrets;
    std::unique_ptr<GameServer> server;

    ServerFixture();

    // Program start and first activation, as the program runs them.
    void start();

    // A game to write into ProgramDir before start().
    GameFolderBuilder game() const { return GameFolderBuilder(programDir); }

    // One datagram in a turn of its own: its changes saved and what waited for them sent, and a
    // checkpoint it started run to its end.
    void receive(const QString& from, const QString& datagram);

    // A checkpoint to its end: cadastro.txt written whole from the registry, as the periodic
    // checkpoint (or a stop) writes it.
    void checkpoint();

    QStringList sentTo(const QString& host) const { return udp.messagesTo(host); }

    PlayerRegistry& registry() { return server->registry(); }

    // The file's lines, the day log's waiting lines written first and a running checkpoint ended;
    // for cadastro.txt, the lines a start would load: the file and its journal.
    QStringList fileLines(const QString& path) const;
};
