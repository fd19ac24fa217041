// Receive-pipeline throughput: "png" datagrams from online players, the received log on, with 10,
// 10,000 and 100,000 registered players; printed side by side with each figure's ratio to 10.
#include "FakeClock.h"
#include "FakeEndpoint.h"
#include "FakeSecretStore.h"
#include "GameFolderBuilder.h"
#include "GameServer.h"
#include "RecordingSink.h"
#include "TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <memory>
#include <vector>

namespace {

// A server with `players` registered players, every one of them online.
struct World {
    explicit World(int count) : players(count)
    {
        udp.keep = false;
        QDir().mkpath(dir.path() + QStringLiteral("/cwd"));
        GameFolderBuilder game = GameFolderBuilder(dir.path() + u'/').registry();
        for (int i = 0; i < players; ++i) {
            game.player({.nick = QStringLiteral("jogador%1").arg(i),
                         .password = QStringLiteral("senha%1").arg(i),
                         .vida = "01/01/2030"});
        }
        game.write();
        server.openDayLog();
        server.firstActivation();
        for (int i = 0; i < players; ++i)
            server.UDP1DataReceived(datagram(i), address(i));
    }

    // Made afresh for every datagram, as a socket hands over a new buffer each time: precomputed
    // ones would add cache misses of the benchmark's own that grow with the player count.
    static QByteArray datagram(int player)
    {
        QByteArray bytes("u/#jogador");
        bytes += QByteArray::number(player);
        bytes += "|senha";
        bytes += QByteArray::number(player);
        bytes += "|png:";
        return bytes;
    }
    static QString address(int player)
    {
        return QStringLiteral("10.%1.%2.%3").arg(player >> 16).arg((player >> 8) & 255).arg(player & 255);
    }

    QTemporaryDir dir;
    ServerSettings settings;
    FakeEndpoint udp;
    FakeClock clock;
    RecordingSink sink;
    FakeSecretStore secrets;
    GameServer server{dir.path() + u'/', dir.path() + QStringLiteral("/cwd/"), settings, udp, clock, sink, secrets};
    int players;
};

World& world(int players)
{
    static std::map<int, std::unique_ptr<World>> worlds;
    auto& slot = worlds[players];
    if (!slot)
        slot = std::make_unique<World>(players);
    return *slot;
}

void PngPipeline(benchmark::State& state)
{
    World& w = world(static_cast<int>(state.range(0)));
    // Spread the senders over the whole registry, not just its first rows.
    const int count = w.players;
    const int stride = count > 7919 ? 7919 : 1;
    int next = 0;
    for (auto _ : state) {
        w.server.UDP1DataReceived(World::datagram(next), World::address(next));
        next = (next + stride) % count;
    }
    state.SetItemsProcessed(state.iterations());
    if (!w.sink.errors.isEmpty() || w.udp.sentCount != 0)
        state.SkipWithError("the pipeline answered or failed");
}
BENCHMARK(PngPipeline)->Arg(10)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMicrosecond);

class CollectingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto rate = run.counters.find("items_per_second");
            if (rate == run.counters.end())
                continue;
            // With repetitions, only the medians are printed side by side.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            figures.emplace_back(std::stol(run.run_name.args), rate->second.value);
        }
    }
    std::vector<std::pair<long, double>> figures;  // players, datagrams per second
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The machine is shared: repeated, interleaved runs and their medians keep the ratios steady.
    // Flags given on the command line come later and win.
    std::vector<char*> args{argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"};
    for (std::string& flag : defaults)
        args.push_back(flag.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (reporter.figures.empty())
        return 0;
    std::sort(reporter.figures.begin(), reporter.figures.end());
    const double base = reporter.figures.front().second;
    std::printf("\npipeline: png from online players, received log on (medians)\n");
    std::printf("%20s %16s %16s\n", "registered players", "datagrams/s", "ratio to 10");
    for (const auto& [players, rate] : reporter.figures)
        std::printf("%20ld %16.0f %16.2f\n", players, rate, rate / base);
    return 0;
}
