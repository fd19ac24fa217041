// The server's throughput over real loopback UDP, beside two yardsticks measured in the same run:
// a bare echo (recvfrom/sendto, one datagram at a time) and a batched echo (recvmmsg/sendmmsg).
// Ten players keep 64 requests in flight; each target runs alone on one CPU in turn, the players
// on others. The built server runs in a temporary program folder with its day log at the
// defaults, with 10 and with 100,000 registered players, under "inf" of the sender's own nick and
// under "pvt" to oneself (one answer each). Rounds are interleaved and the medians printed, so
// that a machine busy with other work shifts all targets alike and the ratios hold; each target's
// answers per second of its own CPU time are printed beside, steadier still when other work takes
// the CPU from it.
//
// Then two probes: how late a window timer's tick comes under the same load (the server core and
// its real socket in this process, beside a 10 ms timer), and how long the built program takes to
// end after SIGTERM under a flood that waits for no answer.
//
//     bench_load [--rounds=N] [--seconds=S] [--target-cpu=C] [--driver-cpus=A,B] [--server=PATH]
#include "CpuSet.h"
#include "DatagramFlood.h"
#include "EchoTarget.h"
#include "GameFolderBuilder.h"
#include "LoadDriver.h"

#include "OperatorSink.h"
#include "Ports.h"
#include "ServerHost.h"
#include "ServerProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Players = 10;
constexpr int InFlight = 64;
constexpr int ManyRegistered = 100'000;

struct Options {
    int rounds = 3;
    double seconds = 2.0;
    double warmup = 0.5;
    int targetCpu = 1;
    std::vector<int> driverCpus{2, 3};
    QString server = QStringLiteral(TALEWYNHOST_PATH);  // another build, to compare
};

Options readOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            const size_t n = std::strlen(name);
            return arg.compare(0, n, name) == 0 ? arg.c_str() + n : nullptr;
        };
        if (const char* v = value("--rounds="))
            options.rounds = std::max(1, std::atoi(v));
        else if (const char* v = value("--seconds="))
            options.seconds = std::max(0.2, std::atof(v));
        else if (const char* v = value("--target-cpu="))
            options.targetCpu = std::atoi(v);
        else if (const char* v = value("--server="))
            options.server = QString::fromLocal8Bit(v);
        else if (const char* v = value("--driver-cpus=")) {
            options.driverCpus.clear();
            for (const QString& cpu : QString::fromLatin1(v).split(u',', Qt::SkipEmptyParts))
                options.driverCpus.push_back(cpu.toInt());
        }
    }
    return options;
}

std::string playerAddress(int k)
{
    return "127.0.0." + std::to_string(2 + k);
}

QString nickOf(int k)
{
    return QStringLiteral("jog%1").arg(k);
}

// "inf" asks for one's own record; "pvt" sends oneself a private message.
std::vector<LoadDriver::Player> playersSending(const QString& command)
{
    std::vector<LoadDriver::Player> players;
    for (int k = 0; k < Players; ++k) {
        const QString nick = nickOf(k);
        const QString payload = command == QLatin1String("pvt") ? nick + QStringLiteral("|oi") : nick;
        const QString datagram =
            QStringLiteral("u/#") + nick + QStringLiteral("|senha%1|").arg(k) + command + u':' + payload;
        players.push_back({playerAddress(k), datagram.toStdString()});
    }
    return players;
}

// The game in a program folder: the ten players spread over the registry, the last of them in its
// last row.
bool writeGame(const QString& programDir, int registered)
{
    GameFolderBuilder game(programDir);
    game.reservedLine(QStringLiteral("linha reservada")).registry();
    const int spacing = registered / Players;
    for (int r = 0; r < registered; ++r) {
        if (r % spacing == spacing - 1) {
            const int k = r / spacing;
            game.player({.nick = nickOf(k), .password = QStringLiteral("senha%1").arg(k)});
        } else {
            game.player({.nick = QStringLiteral("cadastrado%1").arg(r), .password = "x"});
        }
    }
    return game.write();
}

// The built server in a program folder of its own.
struct ServerRun {
    ServerProcess process;
    bool start(const Options& options, int registered)
    {
        if (!writeGame(process.programDir, registered) || !process.start(options.server)) {
            std::fprintf(stderr, "the server did not start: %s\n", process.output.constData());
            return false;
        }
        if (options.targetCpu >= 0)
            CpuSet::pinProcess(static_cast<pid_t>(process.process.processId()), options.targetCpu);
        return true;
    }
    pid_t pid() const { return static_cast<pid_t>(process.process.processId()); }
    long residentKib() const { return CpuSet::residentKib(pid()); }
    std::function<double()> cpuSeconds() const
    {
        return [pid = pid()] { return CpuSet::cpuSeconds(pid); };
    }
};

bool freePorts()
{
    QStringList addresses;
    for (int k = 0; k < Players; ++k)
        addresses.append(QString::fromStdString(playerAddress(k)));
    addresses.append(QStringLiteral("127.0.0.250"));
    return ServerProcess::waitForFreePorts(addresses, 30);
}

LoadDriver::Figures drive(const Options& options, const QString& command, const std::function<double()>& cpuSeconds)
{
    LoadDriver driver(playersSending(command), Ports::ClientPort, Ports::ServerPort, InFlight, options.driverCpus);
    std::string error;
    if (!driver.bind(&error)) {
        std::fprintf(stderr, "players: %s\n", error.c_str());
        return {};
    }
    return driver.run(options.warmup, options.seconds, cpuSeconds);
}

LoadDriver::Figures echo(const Options& options, EchoTarget::Kind kind)
{
    EchoTarget target(kind, Ports::ServerPort, options.targetCpu);
    std::string error;
    if (!target.start(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return {};
    }
    return drive(options, QStringLiteral("inf"), [&target] { return target.cpuSeconds(); });
}

struct Sample {
    double rate, p50, p99;
    long long lost;
    double perCpuSecond;  // answers per second of the target's CPU time
    double busy;          // the target's CPU time over the measured time
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// A window timer of 10 ms beside the server core and its real game socket, in this process, while
// the players load it: the latest tick, past its due time.
double latestTickMs(const Options& options)
{
    QTemporaryDir dir;
    const QString programDir = dir.path() + QStringLiteral("/programa/");
    const QString logDir = dir.path() + QStringLiteral("/cwd/");
    QDir().mkpath(programDir);
    QDir().mkpath(logDir);
    qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/config")).toLocal8Bit());
    writeGame(programDir, Players);

    struct : OperatorSink {
        void showStatus(const QString&) override {}
        void showError(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    } sink;
    ServerHost host(programDir, logDir, sink);
    host.server().openDayLog();
    host.server().firstActivation();
    QString error;
    if (!host.listen(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return -1;
    }
    if (options.targetCpu >= 0)
        CpuSet::pinThisThread(options.targetCpu);

    LoadDriver driver(playersSending(QStringLiteral("inf")), Ports::ClientPort, Ports::ServerPort, InFlight,
                      options.driverCpus);
    std::string bindError;
    if (!driver.bind(&bindError)) {
        std::fprintf(stderr, "players: %s\n", bindError.c_str());
        return -1;
    }
    constexpr int TickMs = 10;
    QElapsedTimer since;
    double latest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        latest = std::max(latest, static_cast<double>(since.nsecsElapsed()) / 1e6 - TickMs);
        since.restart();
    });
    QEventLoop loop;
    driver.start();
    since.start();
    tick.start(TickMs);
    QTimer::singleShot(static_cast<int>(options.seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    // The loop's own time-out is a timer too: when it came late, so did the end of the measure.
    latest = std::max(latest, static_cast<double>(since.nsecsElapsed()) / 1e6 - TickMs);
    driver.stop();
    CpuSet::unpinThisThread();
    return latest;
}

// SIGTERM to the built program while datagrams come as fast as the driver's threads send them,
// none waiting for an answer: the milliseconds until it has ended, or -1 when it outlasts 10 s
// of flood (it is then given 20 s more once the flood stops, and that time is the second figure).
std::pair<double, double> stopUnderFlood(const Options& options)
{
    ServerRun server;
    if (!server.start(options, Players))
        return {-1, -1};
    DatagramFlood flood("u/#jog0|senha0|png:", static_cast<int>(options.driverCpus.size()),
                        [&options](int t) { CpuSet::pinThisThread(options.driverCpus[static_cast<size_t>(t)]); });
    QThread::msleep(1000);
    QElapsedTimer clock;
    clock.start();
    ::kill(static_cast<pid_t>(server.process.process.processId()), SIGTERM);
    const bool ended = server.process.process.waitForFinished(10'000);
    const double underFlood = ended ? static_cast<double>(clock.nsecsElapsed()) / 1e6 : -1;
    flood.stop();
    clock.restart();
    double after = 0;
    if (!ended)
        after = server.process.process.waitForFinished(20'000) ? static_cast<double>(clock.nsecsElapsed()) / 1e6 : -1;
    return {underFlood, after};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const Options options = readOptions(argc, argv);
    if (!freePorts()) {
        std::fprintf(stderr, "the server's or the players' ports stay taken\n");
        return 1;
    }

    const std::vector<std::string> names{
        "bare echo (recvfrom/sendto)",        "batched echo (recvmmsg/sendmmsg)",
        "server, 10 registered, inf",          "server, 10 registered, pvt",
        "server, 100,000 registered, inf",     "server, 100,000 registered, pvt",
    };
    std::map<std::string, std::vector<Sample>> samples;
    long residentMany = 0;
    long residentFew = 0;
    auto keep = [&](const std::string& name, const LoadDriver::Figures& f) {
        const double perCpu = f.targetCpuSeconds > 0 ? static_cast<double>(f.answers) / f.targetCpuSeconds : 0;
        const double busy = f.answersPerSecond > 0 && perCpu > 0 ? f.answersPerSecond / perCpu : 0;
        samples[name].push_back({f.answersPerSecond, f.p50Micros, f.p99Micros, f.lost, perCpu, busy});
        std::printf("  %-36s %10.0f answers/s  p50 %7.1f us  p99 %8.1f us  %10.0f per CPU s (%3.0f%% busy)%s\n",
                    name.c_str(), f.answersPerSecond, f.p50Micros, f.p99Micros, perCpu, 100 * busy,
                    f.lost ? "  (lost some)" : "");
        std::fflush(stdout);
    };

    for (int round = 1; round <= options.rounds; ++round) {
        std::printf("round %d of %d\n", round, options.rounds);
        keep(names[0], echo(options, EchoTarget::Kind::Bare));
        keep(names[1], echo(options, EchoTarget::Kind::Batched));
        for (const int registered : {Players, ManyRegistered}) {
            ServerRun server;
            if (!server.start(options, registered))
                return 1;
            const size_t first = registered == Players ? 2 : 4;
            keep(names[first], drive(options, QStringLiteral("inf"), server.cpuSeconds()));
            keep(names[first + 1], drive(options, QStringLiteral("pvt"), server.cpuSeconds()));
            (registered == Players ? residentFew : residentMany) = server.residentKib();
            if (!server.process.stop())
                std::fprintf(stderr, "the server did not end at SIGTERM\n");
            if (!freePorts())
                return 1;
        }
    }

    auto medianOf = [&](size_t i, double Sample::*field) {
        std::vector<double> values;
        for (const Sample& s : samples[names[i]])
            values.push_back(s.*field);
        return median(values);
    };
    auto rate = [&](size_t i) { return medianOf(i, &Sample::rate); };
    auto perCpu = [&](size_t i) { return medianOf(i, &Sample::perCpuSecond); };
    std::printf("\nmedians of %d rounds, %d players, %d in flight, %.1f s each\n", options.rounds, Players, InFlight,
                options.seconds);
    std::printf("  %-36s %12s %10s %10s %14s %6s\n", "target", "answers/s", "p50 us", "p99 us", "per CPU s", "busy");
    for (size_t i = 0; i < names.size(); ++i) {
        std::printf("  %-36s %12.0f %10.1f %10.1f %14.0f %5.0f%%\n", names[i].c_str(), rate(i),
                    medianOf(i, &Sample::p50), medianOf(i, &Sample::p99), perCpu(i), 100 * medianOf(i, &Sample::busy));
    }
    std::printf("\nratios                                answers/s   per CPU s\n");
    const std::pair<const char*, std::pair<size_t, size_t>> ratios[] = {
        {"server (10, inf) / bare echo", {2, 0}},
        {"server (10, inf) / batched echo", {2, 1}},
        {"inf: 100,000 / 10 registered", {4, 2}},
        {"pvt: 100,000 / 10 registered", {5, 3}},
    };
    for (const auto& [label, pair] : ratios) {
        std::printf("  %-36s %10.2f %11.2f\n", label, rate(pair.first) / rate(pair.second),
                    perCpu(pair.first) / perCpu(pair.second));
    }
    std::printf("\nresident size: %.1f MB with 10 registered, %.1f MB with 100,000 (%.2f KB a player)\n",
                residentFew / 1024.0, residentMany / 1024.0,
                static_cast<double>(residentMany - residentFew) / ManyRegistered);

    const double tick = latestTickMs(options);
    std::printf("\nunder load: a 10 ms window timer ticked at most %.1f ms late\n", tick);
    const auto [stop, after] = stopUnderFlood(options);
    if (stop >= 0)
        std::printf("under a flood: SIGTERM ended the program in %.0f ms\n", stop);
    else
        std::printf("under a flood: SIGTERM had not ended the program after 10 s; it ended %.0f ms after the "
                    "flood\n", after);
    return 0;
}
