#pragma once

// Fakes and a fixture for tests of the server core: a recording datagram endpoint, a settable
// clock, a recording operator sink, and a GameServer over a temporary program folder.

#include "Clock.h"
#include "EventError.h"
#include "FakeEndpoint.h"
#include "GameServer.h"
#include "LineFile.h"
#include "OperatorSink.h"
#include "SecretStore.h"
#include "TextCodec.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

class FakeClock final : public Clock {
public:
    QDateTime time{QDate(2024, 3, 10), QTime(12, 0, 0)};
    QDateTime now() const override { return time; }
};

class RecordingSink final : public OperatorSink {
public:
    QStringList statuses;
    QStringList errors;
    void showStatus(const QString& text) override { statuses.append(text); }
    void showError(const QString& text) override { errors.append(text); }
};

// A server over a fresh temporary folder: ProgramDir is its root, the day logs go to "cwd/" inside
// it (the process's current directory stands apart from ProgramDir).
class ServerFixture {
public:
    QTemporaryDir dir;
    QString programDir = dir.path() + u'/';
    QString logDir = programDir + QStringLiteral("cwd/");
    ServerSettings settings;
    FakeEndpoint udp;
    FakeClock clock;
    RecordingSink sink;
    SecretStore secrets{programDir + QStringLiteral("key/senhas.key")};
    std::unique_ptr<GameServer> server;

    ServerFixture()
    {
        QDir().mkpath(logDir);
        server = std::make_unique<GameServer>(programDir, logDir, settings, udp, clock, sink, secrets);
    }

    // Program start and first activation, as the program runs them.
    void start()
    {
        server->openDayLog();
        server->firstActivation();
        sink.statuses.clear();
    }

    void writeRegistry(const QStringList& lines) const
    {
        LineFile::write(programDir + QStringLiteral("cadastro.txt"), lines);
    }

    void receive(const QString& from, const QString& datagram)
    {
        server->UDP1DataReceived(TextCodec::encode(datagram), from);
    }

    QStringList sentTo(const QString& host) const { return udp.messagesTo(host); }

    PlayerRegistry& registry() { return server->registry(); }

    QStringList fileLines(const QString& path) const { return LineFile::read(path).lines; }
};
