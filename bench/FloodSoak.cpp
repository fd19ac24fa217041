// Flood soak of the built server over loopback: for each flood (random datagrams, then registering
// datagrams from many addresses) a fresh server takes the flood for a while, at a fixed rate,
// while one registered player asks "inf" every 100 ms. Prints the player's answered share and
// latency, the server's resident memory at the start and the end, and how much its day log grew.
//     bench_flood_soak [seconds per flood, 60] [flood datagrams per second, 20000]
// Binds the fixed ports: run it inside a network namespace of its own (netiso).
#include "GameFolderBuilder.h"
#include "PlayerSocket.h"
#include "Ports.h"
#include "ServerProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <random>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Path of the built server program, fixed when the benchmark itself is built; each soak starts a
// fresh copy of it.
const QString Program = QStringLiteral(TALEWYNHOST_PATH);
const QString PlayerAddress = QStringLiteral("127.0.0.2");
constexpr int FloodAddresses = 250;  // 127.0.1.1 on

enum class Flood { Random, Registering };

// Sends the flood from its own thread, paced to the rate, until told to stop.
class Flooder {
public:
    // Binds one UDP socket to each flood address; a socket that fails to open or bind is left out,
    // so the flood may come from fewer addresses, and if none bind, run() returns at once. The
    // thread starts last because run() reads sockets_ without a lock.
    Flooder(Flood kind, int perSecond) : kind_(kind), perSecond_(perSecond)
    {
        for (int i = 0; i < FloodAddresses; ++i) {
            const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
            sockaddr_in local{};
            local.sin_family = AF_INET;
            local.sin_addr.s_addr = htonl((127u << 24) | (1u << 8) | unsigned(1 + i));
            if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0)
                sockets_.push_back(fd);
            else if (fd >= 0)
                ::close(fd);
        }
        thread_ = std::thread([this] { run(); });
    }
    // Joining before closing the descriptors keeps the sending thread from calling sendto on a
    // closed socket.
    ~Flooder()
    {
        stop_ = true;
        thread_.join();
        for (const int fd : sockets_)
            ::close(fd);
    }
    // Atomic, so the main thread can read the count while the flood thread still sends.
    long long sent() const { return sent_; }

private:
    // A registering datagram names a new nick each time (r0, r1, …) with a png:, so every one asks
    // to register someone else. A random one gets, half the time, a frame head with numeric nick
    // and code, then 0 to 199 bytes of any value, zero bytes included.
    std::string datagram(std::mt19937& random, long long n) const
    {
        if (kind_ == Flood::Registering)
            return "u/#r" + std::to_string(n) + "|p|png:";
        std::string text;
        if (random() % 2 == 0)  // a frame with random fields: a nick nobody has, a random code
            text = "u/#" + std::to_string(random()) + "|" + std::to_string(random()) + "|";
        const size_t length = random() % 200;
        for (size_t i = 0; i < length; ++i)
            text += static_cast<char>(random() % 256);
        return text;
    }

    void run()
    {
        // The fixed seed makes every run send the same sequence of random datagrams.
        std::mt19937 random(7);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(Ports::ServerPort);
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const auto start = std::chrono::steady_clock::now();
        // Paces by total count rather than by interval: at 20,000 per second, 0.5 s in, due is
        // 10,000, so a thread that fell behind sends in a burst until it catches up, then sleeps
        // 200 µs at a time.
        while (!stop_ && !sockets_.empty()) {
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const auto due = static_cast<long long>(elapsed * perSecond_);
            if (sent_ >= due) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            const std::string text = datagram(random, sent_);
            // Datagram n leaves from socket n modulo the socket count, so with 250 sockets each
            // address sends every 250th datagram.
            const int fd = sockets_[static_cast<size_t>(sent_) % sockets_.size()];
            ::sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&server), sizeof server);
            ++sent_;
        }
    }

    Flood kind_;
    int perSecond_;
    std::vector<int> sockets_;
    std::atomic<bool> stop_{false};
    std::atomic<long long> sent_{0};
    std::thread thread_;
};

// Takes the first word after the VmRSS: label, which is in kB; returns -1 when the file cannot be
// opened or has no such line.
long residentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Counts only .txt files directly in the folder, not in subfolders; the growth reported is the
// difference between two totals.
qint64 logBytes(const QString& folder)
{
    qint64 total = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files))
        total += file.size();
    return total;
}

// The return value reflects only whether the server stopped and saved; the answered share and
// latencies are printed, not checked.
bool soak(Flood kind, const char* name, int seconds, int perSecond)
{
    ServerProcess server;
    // The player is written into the game folder before start, so its inf questions can be
    // answered from the first round.
    GameFolderBuilder(server.programDir).player({.nick = "jogador", .password = "senha"}).write();
    PlayerSocket player(PlayerAddress);
    if (!player.bound() || !server.start(Program)) {
        std::fprintf(stderr, "the server did not start: %s\n", server.output.constData());
        return false;
    }
    const qint64 pid = server.process.processId();
    const long memoryAtStart = residentKb(pid);
    const qint64 logAtStart = logBytes(server.workDir);

    long long asked = 0;
    long long answered = 0;
    std::vector<double> latencies;
    long long flooded = 0;
    {
        Flooder flood(kind, perSecond);
        QElapsedTimer soakTime;
        soakTime.start();
        while (soakTime.elapsed() < seconds * 1000LL) {
            QElapsedTimer round;
            round.start();
            // Each round asks once and waits at most 100 ms for a reply beginning with u/#inf:,
            // skipping any other datagram.
            player.send(QStringLiteral("u/#jogador|senha|inf:jogador"));
            ++asked;
            // Each further wait is shortened to what is left of the round's 100 ms.
            for (QString answer = player.receive(100); !answer.isEmpty(); answer = player.receive(100 - round.elapsed())) {
                if (answer.startsWith(QStringLiteral("u/#inf:"))) {
                    ++answered;
                    latencies.push_back(double(round.nsecsElapsed()) / 1e6);
                    break;
                }
                if (round.elapsed() >= 100)
                    break;
            }
            // Draining the rest of the round keeps rounds 100 ms apart and stops a late answer
            // from counting in the next round.
            while (round.elapsed() < 100)
                player.receive(int(100 - round.elapsed()));  // late answers of earlier rounds are dropped
        }
        flooded = flood.sent();
    }
    const long memoryAtEnd = residentKb(pid);
    const qint64 logGrowth = logBytes(server.workDir) - logAtStart;
    QElapsedTimer stopping;
    stopping.start();
    const bool stopped = server.stop();

    std::sort(latencies.begin(), latencies.end());
    // The index p × size is clamped to the last element: with 600 latencies, 0.99 picks index 594.
    const auto percentile = [&](double p) {
        return latencies.empty() ? 0.0 : latencies[std::min(latencies.size() - 1, size_t(p * double(latencies.size())))];
    };
    std::printf("%-12s %9lld flood datagrams  answered %5.1f%% (%lld of %lld)  latency median %.2f ms, 99th %.2f ms  "
                "memory %ld -> %ld kB  day log +%lld bytes  stop %s in %lld ms\n",
                name, flooded, asked ? 100.0 * double(answered) / double(asked) : 0.0, answered, asked,
                percentile(0.5), percentile(0.99), memoryAtStart, memoryAtEnd, static_cast<long long>(logGrowth),
                stopped ? "saved" : "FAILED", static_cast<long long>(stopping.elapsed()));
    std::fflush(stdout);
    return stopped;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");  // the server's window needs no display
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const int perSecond = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20000;
    // Only the player's address is checked here; the flood addresses are not.
    if (!ServerProcess::waitForFreePorts({PlayerAddress}, 5)) {
        std::fprintf(stderr, "the fixed ports are taken: run it under netiso\n");
        return 1;
    }
    std::printf("flood soak: %d s per flood at %d datagrams/s, one player asking every 100 ms\n", seconds, perSecond);
    bool ok = soak(Flood::Random, "aleatório", seconds, perSecond);
    // The soak call comes before ok, so the second flood runs even when the first failed.
    ok = soak(Flood::Registering, "registros", seconds, perSecond) && ok;
    return ok ? 0 : 1;
}
