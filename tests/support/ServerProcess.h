#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <functional>

// Runs the built server program over real UDP on loopback: lays out a program folder (the
// executable copied into it, since the program's folder is the executable's) and starts it with
// its own current directory and secret-store folder.
class ServerProcess {
public:
    QTemporaryDir dir;
    QString programDir = dir.path() + QStringLiteral("/programa/");
    QString workDir = dir.path() + QStringLiteral("/cwd/");  // where the day logs go
    QProcess process;
    QByteArray output;
    // Set before start(): added to the program's environment (its own platform, for a test that
    // clicks), and run in the started process before the program (a namespace of its own).
    QProcessEnvironment environment;
    std::function<void()> childSetup;
    // How long start() waits for an answer to each probe: a benchmark that times the start asks
    // more often.
    int probeMs = 200;

    ServerProcess();
    ~ServerProcess();

    // Other test runs on this machine (another worktree) may hold the fixed ports for a while:
    // waits until the server's port and the players' ports can be bound, up to seconds.
    static bool waitForFreePorts(const QStringList& playerAddresses, int seconds = 60);

    void writeFile(const QString& name, const QStringList& lines) const;
    // The file's lines; for cadastro.txt, what a start would read: the file and its journal.
    QStringList readFile(const QString& path) const;

    // Copies the program and starts it; true once its game socket answers. The probe comes from
    // 127.0.0.250 with an empty nick, which the server refuses before any registration.
    bool start(const QString& executable);

    // SIGTERM (or SIGINT, as Ctrl+C sends), an ordinary stop; true when the program ended by itself.
    bool stop(int signalNumber = SIGTERM);
};
