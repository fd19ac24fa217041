/*
 * Runs the server program from a copy in a temporary program folder, with its working directory
 * and XDG_CONFIG_HOME also under that temporary folder, and reaches it over loopback UDP. The
 * constructor makes the folders. start() copies the executable, sets the environment and the
 * optional child setup, launches the program, then probes the game port until the program answers,
 * the program ends, or 20 seconds pass. stop() signals the program and waits for it. The
 * destructor kills whatever is still running. output collects standard output on success, and both
 * streams on failure.
 */
#include "ServerProcess.h"

#include "LineFile.h"
#include "PlayerRegistry.h"
#include "Ports.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QThread>
#include <QUdpSocket>

#include <memory>
#include <vector>

ServerProcess::ServerProcess()
{
    QDir().mkpath(programDir);
    QDir().mkpath(workDir);
}

// Kills only a program that is still running, so one that stop() already ended is left alone; the
// wait lets it end before the members, the temporary folder last, are destroyed.
ServerProcess::~ServerProcess()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
}

bool ServerProcess::waitForFreePorts(const QStringList& playerAddresses, int seconds)
{
    // The loop makes seconds × 10 + 1 tries 100 ms apart; 60 seconds gives 601 tries. The sockets
    // are local to each try, so every bind is released before the next try or the return. Once one
    // bind fails, the && skips the rest.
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

void ServerProcess::writeFile(const QString& name, const QStringList& lines) const
{
    LineFile::write(programDir + name, lines);
}

QStringList ServerProcess::readFile(const QString& path) const
{
    // Matched by the file name alone, whatever folder the path names.
    if (QFileInfo(path).fileName() == QLatin1String("cadastro.txt"))
        return PlayerRegistry::storedLines(path);
    return LineFile::read(path).lines;
}

bool ServerProcess::start(const QString& executable)
{
    const QString copy = programDir + QStringLiteral("talewynhost");
    // A copy left by an earlier start() on the same object is reused; a failed copy fails the
    // start.
    if (!QFile::exists(copy) && !QFile::copy(executable, copy))
        return false;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path() + QStringLiteral("/config"));
    // Inserted last, so the test's variables override both the system's and XDG_CONFIG_HOME.
    variables.insert(environment);
    process.setProcessEnvironment(variables);
    // Left unset when empty, so the child runs no code of the test's own before the program.
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.setWorkingDirectory(workDir);
    process.setProgram(copy);
    process.start();
    if (!process.waitForStarted(10000))
        return false;

    QUdpSocket probe;  // 127.0.0.250 belongs to no player
    if (!probe.bind(QHostAddress(QStringLiteral("127.0.0.250")), Ports::ClientPort))
        return false;
    // waitForFinished(0) lets the process object see an early exit (a port already taken).
    QElapsedTimer waited;
    waited.start();
    // Each round sends one probe and waits up to probeMs for it; with the default 200 ms that is
    // about 100 probes before the 20-second limit.
    while (waited.elapsed() < 20000 && process.state() == QProcess::Running && !process.waitForFinished(0)) {
        probe.writeDatagram("u/#|x|png", QHostAddress(QStringLiteral("127.0.0.1")), Ports::ServerPort);
        if (probe.waitForReadyRead(probeMs)) {
            // Only standard output is taken here; standard error stays in the process object.
            output += process.readAllStandardOutput();
            return true;
        }
    }
    // Both streams are kept on failure, so the test can show why the program did not answer.
    output += process.readAllStandardOutput() + process.readAllStandardError();
    return false;
}

bool ServerProcess::stop(int signalNumber)
{
    // A process that has ended has no id: kill(0) would stop the test's own process group.
    const qint64 id = process.processId();
    if (id <= 0)
        return false;
    ::kill(static_cast<pid_t>(id), signalNumber);
    // False when the program does not end within 20 seconds or ends abnormally, as it does when
    // the signal kills it unhandled.
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit;
}
