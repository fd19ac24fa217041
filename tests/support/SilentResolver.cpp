#include "SilentResolver.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QProcess>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

namespace {

// On no interface but loopback, and not the address a local caching resolver takes.
const char* const Address = "127.53.53.53";

}  // namespace

SilentResolver::SilentResolver()
{
    // The file lives in dir_, so it lasts as long as this object; childSetup() copies its path.
    configuration_ = dir_.path() + QStringLiteral("/resolv.conf");
    QFile file(configuration_);
    // One try, and far longer than any test waits.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QByteArray("nameserver ") + Address + "\noptions timeout:30 attempts:1\n") <= 0) {
        unavailable_ = QStringLiteral("cannot write a resolver configuration in ") + dir_.path();
        return;
    }
    file.close();
    if (!socket_.bind(QHostAddress(QString::fromLatin1(Address)), 53)) {
        unavailable_ = QStringLiteral("cannot bind %1:53 for a silent name server (%2)")
                           .arg(QString::fromLatin1(Address), socket_.errorString());
        return;
    }
    QProcess probe;
    // Any setup failure makes the child exit with SetupFailed, a non-zero code, so the check below
    // catches it.
    probe.setChildProcessModifier(childSetup());
    probe.start(QStringLiteral("/bin/true"));
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        unavailable_ = QStringLiteral(
            "cannot start a program in a mount namespace of its own with its own "
            "/etc/resolv.conf (needs the right to unshare and bind-mount)");
}

std::function<void()> SilentResolver::childSetup() const
{
    // Converted in the parent, so the lambda holds a plain std::string and the child only calls
    // c_str().
    const std::string from = configuration_.toStdString();
    // Runs between fork and exec: system calls only.
    return [from] {
        // Mounts are made recursively private first, so the bind mount does not propagate to the
        // parent's namespace; _exit skips the forked copy's atexit handlers and destructors.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(from.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0)
            ::_exit(SetupFailed);
    };
}

bool SilentResolver::waitForQuestion(int timeoutMs)
{
    if (!socket_.hasPendingDatagrams() && !socket_.waitForReadyRead(timeoutMs))
        return false;
    // Drains every pending question, so the next call waits for a new one.
    while (socket_.hasPendingDatagrams())
        socket_.receiveDatagram();
    return true;
}
