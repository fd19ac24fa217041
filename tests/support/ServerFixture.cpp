/*
 * Builds a GameServer over the fixture's fakes and drives it: receive runs one datagram as a whole
 * turn, and checkpoint and fileLines wait for the registry's checkpoint to end before anything is
 * read.
 */
#include "ServerFixture.h"

#include "LineFile.h"
#include "TextCodec.h"

#include <QDir>

ServerFixture::ServerFixture()
{
    // The log folder exists before the server that is given it is built.
    QDir().mkpath(logDir);
    server = std::make_unique<GameServer>(programDir, logDir, settings, udp, clock, sink, secrets);
}

void ServerFixture::start()
{
    server->openDayLog();
    server->firstActivation();
    // Start-up statuses are dropped so a test sees only those of its own steps.
    sink.statuses.clear();
}

void ServerFixture::receive(const QString& from, const QString& datagram)
{
    server->UDP1DataReceived(TextCodec::encode(datagram), from);
    server->finishTurn();
    server->registry().waitForCheckpoint();
}

void ServerFixture::checkpoint()
{
    server->registry().startCheckpoint();
    server->registry().waitForCheckpoint();
}

QStringList ServerFixture::fileLines(const QString& path) const
{
    // The day log gathers its lines in memory: what a test reads must be on the disk first.
    server->dayLog().flush();
    server->registry().waitForCheckpoint();
    // For cadastro.txt, storedLines gives what a start would load rather than the raw file.
    if (path == server->registry().filePath())
        return PlayerRegistry::storedLines(path);
    return LineFile::read(path).lines;
}
