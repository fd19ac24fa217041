#pragma once

// Runs the built server program over real UDP on loopback: lays out a program folder (the
// executable copied into it, since the program's folder is the executable's), starts it with its
// own current directory and secret-store folder, and gives players sockets bound to 127.0.0.x on the client port.

#include "LineFile.h"
#include "Ports.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

#include <csignal>
#include <memory>

class ServerProcess {
public:
    QTemporaryDir dir;
    QString programDir = dir.path() + QStringLiteral("/programa/");
    QString workDir = dir.path() + QStringLiteral("/cwd/");  // where the day logs go
    QProcess process;

    ServerProcess()
    {
        QDir().mkpath(programDir);
        QDir().mkpath(workDir);
    }

    ~ServerProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Other test runs on this machine (another worktree) may hold the fixed ports for a while:
    // waits until the server's port and the players' ports can be bound, up to seconds.
    static bool waitForFreePorts(const QStringList& playerAddresses, int seconds = 60)
    {
        for (int waited = 0; waited <= seconds * 10; ++waited) {
            QUdpSocket server;
            bool free = server.bind(QHostAddress::AnyIPv4, Ports::ServerPort);
            std::vector<std::unique_ptr<QUdpSocket>> players;
            for (const QString& address : playerAddresses) {
                players.push_back(std::make_unique<QUdpSocket>());
                free = free && players.back()->bind(QHostAddress(address), Ports::ClientPort);
            }
            if (free)
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    void writeFile(const QString& name, const QStringList& lines) const { LineFile::write(programDir + name, lines); }
    QStringList readFile(const QString& path) const { return LineFile::read(path).lines; }

    // Copies the program and starts it; true once its game socket answers. The probe comes from
    // 127.0.0.250 with an empty nick, which the server refuses before any registration.
    bool start(const QString& executable)
    {
        const QString copy = programDir + QStringLiteral("talewynhost");
        if (!QFile::exists(copy) && !QFile::copy(executable, copy))
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path() + QStringLiteral("/config"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workDir);
        process.setProgram(copy);
        process.start();
        if (!process.waitForStarted(10000))
            return false;

        QUdpSocket probe;  // 127.0.0.250 belongs to no player
        if (!probe.bind(QHostAddress(QStringLiteral("127.0.0.250")), Ports::ClientPort))
            return false;
        // waitForFinished(0) lets the process object see an early exit (a port already taken).
        for (int attempt = 0; attempt < 100 && process.state() == QProcess::Running && !process.waitForFinished(0);
             ++attempt) {
            probe.writeDatagram("u/#|x|png", QHostAddress(QStringLiteral("127.0.0.1")), Ports::ServerPort);
            if (probe.waitForReadyRead(200)) {
                output += process.readAllStandardOutput();
                return true;
            }
        }
        output += process.readAllStandardOutput() + process.readAllStandardError();
        return false;
    }

    // SIGTERM (or SIGINT, as Ctrl+C sends), an ordinary stop; true when the program ended by itself.
    bool stop(int signalNumber = SIGTERM)
    {
        ::kill(static_cast<pid_t>(process.processId()), signalNumber);
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit;
    }

    QByteArray output;
};

class PlayerSocket {
public:
    explicit PlayerSocket(const QString& address) : address_(address)
    {
        bound_ = socket_.bind(QHostAddress(address), Ports::ClientPort);
    }

    bool bound() const { return bound_; }
    const QString& address() const { return address_; }

    void send(const QString& datagram)
    {
        socket_.writeDatagram(TextCodec::encode(datagram), QHostAddress(QStringLiteral("127.0.0.1")), Ports::ServerPort);
    }

    // The next datagram's text, or an empty text after timeoutMs.
    QString receive(int timeoutMs = 3000)
    {
        if (!socket_.hasPendingDatagrams() && !socket_.waitForReadyRead(timeoutMs))
            return QString();
        return TextCodec::decode(socket_.receiveDatagram(4096).data());
    }

    // Sends, then collects what arrives: waits up to firstMs for the first datagram, then until
    // quietMs pass without another.
    QStringList exchange(const QString& datagram, int firstMs = 2000, int quietMs = 300)
    {
        send(datagram);
        QStringList received;
        for (QString text = receive(firstMs); !text.isEmpty(); text = receive(quietMs))
            received.append(text);
        return received;
    }

private:
    QString address_;
    QUdpSocket socket_;
    bool bound_ = false;
};
