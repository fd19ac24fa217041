#include "StopSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A closed terminal (SIGHUP) is an ordinary stop too: what is in memory must be saved.
constexpr int StoppingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr size_t StoppingSignalCount = sizeof(StoppingSignals) / sizeof(StoppingSignals[0]);

// What each signal did before, given back at the end. A signal ignored from the start (a program
// run under nohup) stays ignored.
struct sigaction previousActions[StoppingSignalCount];

// The handler may only write a byte; the GUI thread reads it through the notifier.
int signalPipe[2] = {-1, -1};

void onSignal(int number)
{
    const char byte = static_cast<char>(number);
    const ssize_t ignored = ::write(signalPipe[0], &byte, 1);
    (void)ignored;
}

}  // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::readSignal);

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < StoppingSignalCount; ++i) {
        ::sigaction(StoppingSignals[i], nullptr, &previousActions[i]);
        if (previousActions[i].sa_handler != SIG_IGN)
            ::sigaction(StoppingSignals[i], &action, nullptr);
    }
}

StopSignals::~StopSignals()
{
    if (!notifier_)
        return;
    for (size_t i = 0; i < StoppingSignalCount; ++i)
        ::sigaction(StoppingSignals[i], &previousActions[i], nullptr);
    delete notifier_;
    notifier_ = nullptr;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void StopSignals::readSignal()
{
    char byte = 0;
    while (::read(signalPipe[1], &byte, 1) == 1)
        emit stopRequested(static_cast<unsigned char>(byte));
}

#include "moc_StopSignals.cpp"
