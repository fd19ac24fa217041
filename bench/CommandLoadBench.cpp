// Mixed game-command load through the server core: every online player in turn sends msg, mov,
// obp or atr, 10 places, replies counted but not sent anywhere. Prints datagrams handled per
// second with 100 and with 2,000 players online, and their ratio.
#include "FakeClock.h"
#include "FakeEndpoint.h"
#include "FakeSecretStore.h"
#include "GameFolderBuilder.h"
#include "GameServer.h"
#include "RecordingSink.h"
#include "ServerCommands.h"
#include "ServerSettings.h"
#include "TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int Places = 10;

QString placeName(int p)
{
    return QStringLiteral("lugar%1").arg(p % Places);
}

// A game of ten places, each with two objects lying there, and players spread over the places.
struct Game {
    QTemporaryDir dir;
    QString programDir = dir.path() + u'/';
    ServerSettings settings;
    FakeEndpoint udp;  // counts the replies, keeps none
    FakeClock clock;
    RecordingSink sink;
    FakeSecretStore secrets;
    std::unique_ptr<GameServer> server;
    std::vector<QByteArray> datagrams;  // one cycle: every player, every command

    explicit Game(int players)
    {
        udp.keep = false;
        QDir().mkpath(programDir + QStringLiteral("log"));
        GameFolderBuilder game(programDir);
        for (int p = 0; p < Places; ++p) {
            game.position(placeName(p), {QStringLiteral("fundo.jpg"), QStringLiteral("pedra:tocha:"),
                                         QStringLiteral("entrar"), QStringLiteral("5"),
                                         QStringLiteral("000 000 100 100 0 2 ") + placeName(p + 1)});
        }
        for (const char* object : {"pedra", "tocha"}) {
            game.element(
                QLatin1String(object),
                {QStringLiteral("o.bmp"), QStringLiteral("um objeto"), QString(), QStringLiteral("0"),
                 QString(), QString(), QString(), QString(), QStringLiteral("5"), QLatin1String(object)});
        }
        game.registry();
        for (int i = 0; i < players; ++i)
            game.player({.nick = QStringLiteral("j%1").arg(i), .place = placeName(i)});
        game.write();

        server = std::make_unique<GameServer>(programDir, programDir + QStringLiteral("log/"), settings, udp, clock,
                                              sink, secrets);
        server->openDayLog();
        server->firstActivation();
        registerServerCommands(server->commands(), *server);

        // Everyone online, each at an address of its own.
        for (int i = 0; i < players; ++i)
            server->UDP1DataReceived(frame(i, QStringLiteral("png:")), address(i));

        // A cycle in which each player sends each command once; a mov goes one place on and the
        // next cycle's mov comes back, so the players stay spread.
        for (int round = 0; round < 8; ++round) {
            for (int i = 0; i < players; ++i) {
                const int home = i % Places;
                QString message;
                switch ((round + i) % 4) {
                case 0: message = QStringLiteral("msg:j%1: olá a todos").arg(i); break;
                case 1: message = QStringLiteral("mov:") + placeName(round < 4 ? home + 1 : home); break;
                case 2: message = QStringLiteral("obp:pedra:tocha:"); break;
                default: message = QStringLiteral("atr:%1,%2").arg(1 + i % 50).arg(round); break;
                }
                datagrams.push_back(frame(i, message));
                addresses.push_back(address(i));
            }
        }
    }

    static QByteArray frame(int player, const QString& message)
    {
        return TextCodec::encode(QStringLiteral("u/#j%1|pw|").arg(player) + message);
    }
    static QString address(int player)
    {
        return QStringLiteral("10.%1.%2.%3").arg(player / 65536).arg(player / 256 % 256).arg(player % 256);
    }

    std::vector<QString> addresses;
};

struct Figures {
    double datagramsPerSecond = 0;
    double repliesPerDatagram = 0;
};
std::map<int, Figures> figures;

void BM_MixedCommands(benchmark::State& state)
{
    const int players = static_cast<int>(state.range(0));
    Game game(players);
    size_t next = 0;
    long long handled = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        game.server->UDP1DataReceived(game.datagrams[next], game.addresses[next]);
        next = (next + 1) % game.datagrams.size();
        ++handled;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["datagrams/s"] = benchmark::Counter(static_cast<double>(handled), benchmark::Counter::kIsRate);
    state.counters["replies/datagram"] =
        benchmark::Counter(static_cast<double>(game.udp.sentCount) / static_cast<double>(handled));
    figures[players] = {static_cast<double>(handled) / seconds,
                        static_cast<double>(game.udp.sentCount) / static_cast<double>(handled)};
}

BENCHMARK(BM_MixedCommands)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (figures.count(100) && figures.count(2000)) {
        const Figures small = figures[100];
        const Figures large = figures[2000];
        // atr goes to everyone online and msg to a whole place, so the replies grow with the players.
        std::printf("\nMixed commands (msg, mov, obp, atr), 10 places:\n");
        std::printf("  100 players online:   %10.0f datagrams/s  (%.0f replies each)\n", small.datagramsPerSecond,
                    small.repliesPerDatagram);
        std::printf("  2,000 players online: %10.0f datagrams/s  (%.0f replies each)\n", large.datagramsPerSecond,
                    large.repliesPerDatagram);
        std::printf("  ratio 2,000 / 100:    %10.3f\n", large.datagramsPerSecond / small.datagramsPerSecond);
    }
    return 0;
}
