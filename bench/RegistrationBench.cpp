// Registrations among many players, against the built server over loopback, with 10, 100,000
// and 1,000,000 registered players:
//   - the start: how long until the game socket answers, and the memory the program then holds;
//   - 20 "crj" of the principal master one after the other, and 5 first logins of new nicks:
//     how long each waits for its answer (which leaves once the registration is on the disk);
//   - 5,000 "crj" with 32 in flight, enough changes for a checkpoint, which rewrites cadastro.txt
//     meanwhile: how long they take, and until cadastro.txt has been rewritten;
//   - all along, another player asking "inf" again as soon as each answer comes: how long its
//     requests wait, the longest and the 99th percentile, in each phase;
//   - kill -9 after 1,000 more "crj", and the start that replays the journal;
//   - SIGTERM: how long the stop takes, and the largest memory the program held.
// First, for scale: how long this disk takes to sync a record appended to a file, as the journal
// does, 400 times 25 ms apart.
//
//     bench_registration [--players=10,100000,1000000] [--server=PATH]
#include "GameFolderBuilder.h"
#include "Ports.h"
#include "ServerProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
    std::vector<int> players{10, 100'000, 1'000'000};
    QString server = QStringLiteral(TALEWYNHOST_PATH);
};

Options readOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--server=", 0) == 0) {
            options.server = QString::fromLocal8Bit(arg.substr(9).c_str());
        } else if (arg.rfind("--players=", 0) == 0) {
            options.players.clear();
            for (const QString& n : QString::fromStdString(arg.substr(10)).split(u',', Qt::SkipEmptyParts))
                options.players.push_back(n.toInt());
        }
    }
    return options;
}

// A player's socket: its own 127.0.0.x on the client port, talking to the server port.
class Socket {
public:
    explicit Socket(const char* address)
    {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in own{};
        own.sin_family = AF_INET;
        own.sin_port = htons(Ports::ClientPort);
        ::inet_pton(AF_INET, address, &own.sin_addr);
        bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&own), sizeof own) == 0;
        server_.sin_family = AF_INET;
        server_.sin_port = htons(Ports::ServerPort);
        ::inet_pton(AF_INET, "127.0.0.1", &server_.sin_addr);
    }
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool bound() const { return bound_; }
    void send(const std::string& datagram) const
    {
        ::sendto(fd_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&server_),
                 sizeof server_);
    }
    // The next datagram, or empty after timeoutMs.
    std::string receive(int timeoutMs) const
    {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return {};
        char buffer[2048];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
    }

private:
    int fd_ = -1;
    bool bound_ = false;
    sockaddr_in server_{};
};

// Another player asking "inf" of himself, again as soon as each answer comes: each wait is kept
// with the moment its request left.
class Bystander {
public:
    struct Wait {
        double sentMs;
        double waitedMs;
    };

    explicit Bystander(Clock::time_point origin) : origin_(origin), thread_([this] { run(); }) {}
    ~Bystander()
    {
        stop_ = true;
        thread_.join();
    }
    // The waits of requests sent between two moments (milliseconds from the origin).
    std::vector<double> waitsBetween(double fromMs, double toMs)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<double> waits;
        for (const Wait& w : waits_) {
            if (w.sentMs + w.waitedMs >= fromMs && w.sentMs <= toMs)
                waits.push_back(w.waitedMs);
        }
        return waits;
    }

private:
    void run()
    {
        Socket socket("127.0.0.3");
        while (!stop_) {
            const Clock::time_point sent = Clock::now();
            socket.send("u/#jog1|senha1|inf:jog1");
            std::string answer;
            while (!stop_ && answer.empty())
                answer = socket.receive(100);
            std::lock_guard<std::mutex> lock(mutex_);
            waits_.push_back(
                {std::chrono::duration<double, std::milli>(sent - origin_).count(), msSince(sent)});
        }
    }

    Clock::time_point origin_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<Wait> waits_;
    std::thread thread_;
};

struct Spread {
    double p50 = 0, p99 = 0, max = 0;
    size_t count = 0;
};

Spread spreadOf(std::vector<double> values)
{
    Spread s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    s.count = values.size();
    s.p50 = values[values.size() / 2];
    s.p99 = values[std::min(values.size() - 1, values.size() * 99 / 100)];
    s.max = values.back();
    return s;
}

long statusKib(pid_t pid, const char* field)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return 0;
    char line[256];
    long kib = 0;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, field, n) == 0)
            kib = std::atol(line + n);
    }
    std::fclose(file);
    return kib;
}

std::string crj(int n)
{
    return "u/#Chefe|pw|crj:criado" + std::to_string(n) + "|pw";
}

// One request at a time, each answered before the next: the waits.
std::vector<double> oneByOne(const Socket& socket, const std::vector<std::string>& datagrams, int pauseMs)
{
    std::vector<double> waits;
    for (const std::string& d : datagrams) {
        const Clock::time_point sent = Clock::now();
        socket.send(d);
        if (socket.receive(10'000).empty()) {
            std::fprintf(stderr, "no answer to %s\n", d.c_str());
            continue;
        }
        waits.push_back(msSince(sent));
        // What else the request made (a first login's list) is not waited for.
        while (!socket.receive(5).empty()) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    return waits;
}

// count requests with window in flight, each answer taken for the oldest: the waits.
std::vector<double> pipelined(const Socket& socket, int first, int count, int window)
{
    std::vector<double> waits;
    std::vector<Clock::time_point> sent;
    size_t answered = 0;
    int next = first;
    while (answered < static_cast<size_t>(count)) {
        while (next < first + count && static_cast<int>(sent.size() - answered) < window) {
            sent.push_back(Clock::now());
            socket.send(crj(next++));
        }
        if (socket.receive(10'000).empty()) {
            std::fprintf(stderr, "answers stopped after %zu of %d\n", answered, count);
            break;
        }
        waits.push_back(msSince(sent[answered++]));
    }
    return waits;
}

QString nickOf(int r)
{
    return QStringLiteral("cadastrado%1").arg(r);
}

bool writeGame(const QString& programDir, int players)
{
    GameFolderBuilder game(programDir);
    game.registry().player({.nick = "Chefe", .password = "pw", .level = "9", .vida = "01/01/2099"});
    for (int r = 1; r < players; ++r) {
        if (r == players / 2)
            game.player({.nick = "jog1", .password = "senha1", .vida = "01/01/2099"});
        else
            game.player({.nick = nickOf(r), .password = "x", .vida = "01/01/2099"});
    }
    return game.write();
}

// The disk's own time for the journal's kind of save: an append of one record and a sync.
Spread diskSyncs(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/probe"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::vector<double> waits;
    const std::string record(80, 'x');
    for (int i = 0; fd >= 0 && i < 400; ++i) {
        const Clock::time_point start = Clock::now();
        if (::pwrite(fd, record.data(), record.size(), static_cast<off_t>(i * record.size())) < 0 ||
            ::fdatasync(fd) != 0)
            break;
        waits.push_back(msSince(start));
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    if (fd >= 0)
        ::close(fd);
    ::unlink(path.constData());
    return spreadOf(waits);
}

struct Started {
    bool ok = false;
    double ms = 0;
};

Started startServer(ServerProcess& server, const QString& program)
{
    server.probeMs = 5;
    const Clock::time_point start = Clock::now();
    Started started;
    started.ok = server.start(program);
    started.ms = msSince(start);
    if (!started.ok)
        std::fprintf(stderr, "the server did not start: %s\n", server.output.constData());
    return started;
}

void printSpread(const char* what, const Spread& s)
{
    std::printf("  %-52s p50 %8.1f ms   p99 %8.1f ms   max %8.1f ms   (%zu)\n", what, s.p50, s.p99, s.max,
                s.count);
}

struct Row {
    int players;
    double startMs, restartMs, stopMs;
    long startMb, peakMb;
    Spread crj, login, bystanderSaves, bystanderBulk;
    double bulkMs, rewrittenMs;
};

bool measure(const Options& options, int players, Row& row)
{
    ServerProcess server;
    if (!writeGame(server.programDir, players)) {
        std::fprintf(stderr, "could not write the game\n");
        return false;
    }
    const QString cadastro = server.programDir + QStringLiteral("cadastro.txt");
    std::printf("%d registered players (cadastro.txt %.1f MB)\n", players, QFileInfo(cadastro).size() / 1e6);
    std::fflush(stdout);

    Socket chefe("127.0.0.2");
    Socket newcomer("127.0.0.4");
    if (!chefe.bound() || !newcomer.bound()) {
        std::fprintf(stderr, "the players' ports are taken\n");
        return false;
    }
    const Started started = startServer(server, options.server);
    if (!started.ok)
        return false;
    const auto pid = static_cast<pid_t>(server.process.processId());
    row.players = players;
    row.startMs = started.ms;
    row.startMb = statusKib(pid, "VmRSS:") / 1024;
    std::printf("  start: %.0f ms, %ld MB resident\n", row.startMs, row.startMb);

    const Clock::time_point origin = Clock::now();
    Bystander bystander(origin);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const double savesFrom = msSince(origin);
    std::vector<std::string> creations;
    for (int i = 0; i < 20; ++i)
        creations.push_back(crj(i));
    row.crj = spreadOf(oneByOne(chefe, creations, 50));
    std::vector<std::string> logins;
    for (int i = 0; i < 5; ++i)
        logins.push_back("u/#novo" + std::to_string(i) + "|pw|inf:novo" + std::to_string(i));
    row.login = spreadOf(oneByOne(newcomer, logins, 50));
    // A save that a server makes after its answer (one that answers first) is waited for too.
    std::this_thread::sleep_for(std::chrono::milliseconds(players >= 1'000'000 ? 3000 : 600));
    row.bystanderSaves = spreadOf(bystander.waitsBetween(savesFrom, msSince(origin)));
    printSpread("crj answered after", row.crj);
    printSpread("first login answered after", row.login);
    printSpread("another player's inf meanwhile", row.bystanderSaves);

    const double bulkFrom = msSince(origin);
    const qint64 before = QFileInfo(cadastro).lastModified().toMSecsSinceEpoch();
    const Clock::time_point bulk = Clock::now();
    pipelined(chefe, 100, 5000, 32);
    row.bulkMs = msSince(bulk);
    // Until cadastro.txt has been rewritten (the checkpoint's last step), at most a minute.
    row.rewrittenMs = -1;
    while (msSince(bulk) < 60'000) {
        if (QFileInfo(cadastro).lastModified().toMSecsSinceEpoch() != before) {
            row.rewrittenMs = msSince(bulk);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    row.bystanderBulk = spreadOf(bystander.waitsBetween(bulkFrom, msSince(origin)));
    std::printf("  5,000 crj, 32 in flight: %.0f ms; cadastro.txt rewritten %.0f ms after their start\n",
                row.bulkMs, row.rewrittenMs);
    printSpread("another player's inf meanwhile", row.bystanderBulk);

    // kill -9 with a journal to replay, then the start that reads it.
    pipelined(chefe, 10'000, 1000, 32);
    row.peakMb = statusKib(pid, "VmHWM:") / 1024;
    ::kill(pid, SIGKILL);
    server.process.waitForFinished(10'000);
    const Started again = startServer(server, options.server);
    if (!again.ok)
        return false;
    row.restartMs = again.ms;
    chefe.send("u/#Chefe|pw|inf:criado10999");
    const bool kept = chefe.receive(10'000).rfind("u/#inf:", 0) == 0;
    std::printf("  start after kill -9 right after 1,000 more crj: %.0f ms (the last one answered %s)\n",
                row.restartMs, kept ? "is there" : "is LOST");

    const Clock::time_point stop = Clock::now();
    server.stop();
    row.stopMs = msSince(stop);
    std::printf("  stop: %.0f ms (exit %d); the largest resident size before the kill: %ld MB\n\n",
                row.stopMs, server.process.exitCode(), row.peakMb);
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const Options options = readOptions(argc, argv);
    if (!ServerProcess::waitForFreePorts({"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.250"}, 30)) {
        std::fprintf(stderr, "the server's or the players' ports stay taken\n");
        return 1;
    }
    {
        ServerProcess scratch;
        printSpread("this disk: an append and fdatasync", diskSyncs(scratch.programDir));
        std::printf("\n");
    }
    std::vector<Row> rows;
    for (const int players : options.players) {
        Row row{};
        if (!measure(options, players, row))
            return 1;
        rows.push_back(row);
        ServerProcess::waitForFreePorts({"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.250"}, 30);
    }
    std::printf("%10s %9s %8s %13s %13s %14s %14s %10s %8s\n", "players", "start ms", "RSS MB", "crj max ms",
                "login max ms", "others max ms", "bulk: others", "restart ms", "peak MB");
    for (const Row& r : rows) {
        std::printf("%10d %9.0f %8ld %13.1f %13.1f %14.1f %14.1f %10.0f %8ld\n", r.players, r.startMs,
                    r.startMb, r.crj.max, r.login.max, r.bystanderSaves.max, r.bystanderBulk.max, r.restartMs,
                    r.peakMb);
    }
    return 0;
}
