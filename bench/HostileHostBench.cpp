// The download routine against a hostile web host on loopback, as the client meets one: a body
// without end, a length of 600 MB, a body that trickles one byte every 2 s, and a head that never
// ends (a header line without end, "100 Continue" without end, a chunk size without end). Prints, for each,
// the status text, how long the download took, how much the host managed to send, and the
// process's peak and present memory. The host is a thread of plain sockets, so the figures are
// the downloader's own.
//
//   bench_hostile_host [deadline-ms]   (default: the programs' own deadline, 60 s)
#include "DownloadFile.h"
#include "QtHttpFetcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

enum class Mode { Endless, HugeLength, Trickle, HeaderLine, Interim, ChunkSize };

// One connection at a time on 127.0.0.1, answered as the mode says until the peer goes.
class HostileHost {
public:
    explicit HostileHost(Mode mode) : mode_(mode)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~HostileHost()
    {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }

    int port() const { return port_; }
    long long sent() const { return sent_; }

private:
    void serve()
    {
        const int peer = ::accept(listener_, nullptr, nullptr);
        if (peer < 0)
            return;
        char request[4096];
        [[maybe_unused]] const auto got = ::recv(peer, request, sizeof request, 0);
        std::string head = "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nConnection: close\r\n";
        if (mode_ == Mode::HugeLength)
            head += "Content-Length: 600000000\r\n";
        if (mode_ == Mode::Trickle)
            head += "Content-Length: 100000\r\n";
        if (mode_ == Mode::ChunkSize)
            head += "Transfer-Encoding: chunked\r\n";
        head += mode_ == Mode::HeaderLine ? "X-Big: " : "\r\n";
        if (mode_ == Mode::Interim)
            head.clear();
        ::send(peer, head.data(), head.size(), MSG_NOSIGNAL);
        std::string block(64 * 1024, mode_ == Mode::ChunkSize ? '1' : 'x');
        if (mode_ == Mode::Interim) {
            block.clear();
            while (block.size() < 64 * 1024)
                block += "HTTP/1.1 100 Continue\r\n\r\n";
        }
        while (true) {
            const bool trickle = mode_ == Mode::Trickle;
            const auto n = ::send(peer, block.data(), trickle ? 1 : block.size(), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent_ += n;
            if (trickle)
                ::sleep(2);
        }
        ::close(peer);
    }

    Mode mode_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<long long> sent_{0};
    std::thread thread_;
};

// A line of /proc/self/status, in MB.
double statusMb(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QtHttpFetcher fetcher;
    if (argc > 1)
        fetcher.setDeadlineMs(std::atoi(argv[1]));
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';

    std::printf("start: peak %.0f MB, now %.0f MB\n", statusMb("VmHWM:"), statusMb("VmRSS:"));
    const struct {
        const char* name;
        Mode mode;
    } runs[] = {
        {"endless body, no length", Mode::Endless},
        {"length 600000000, endless body", Mode::HugeLength},
        {"length 100000, 1 byte every 2 s", Mode::Trickle},
        {"a header line without end", Mode::HeaderLine},
        {"\"100 Continue\" without end", Mode::Interim},
        {"a chunk size without end", Mode::ChunkSize},
    };
    for (const auto& run : runs) {
        HostileHost host(run.mode);
        QElapsedTimer clock;
        clock.start();
        const QString result =
            DownloadFile(fetcher, folder, QStringLiteral("127.0.0.1:%1/farol/").arg(host.port()),
                         QStringLiteral("x.jpg"), {});
        const double seconds = clock.elapsed() / 1000.0;
        std::printf("%-34s %s in %.1f s; host sent %.1f MB; file kept: %s; peak %.0f MB, now %.0f MB\n",
                    run.name, result.toUtf8().constData(), seconds, host.sent() / 1048576.0,
                    QFile::exists(folder + "x.jpg") ? "yes" : "no", statusMb("VmHWM:"), statusMb("VmRSS:"));
    }
    return 0;
}
