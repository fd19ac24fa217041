// Cutting datagrams into frames, a million of each, as the game socket and the client do.
#include "Frames.h"
#include "TextCodec.h"

#include <benchmark/benchmark.h>

namespace {

constexpr benchmark::IterationCount Million = 1'000'000;

const QString chatFrame = QStringLiteral("u/#Aragorn|senha secreta|msg:Aragorn: Olá! Alguém viu a espada?");

// A position file as a mov answer carries it: picture, objects, action, author, hot areas.
QString moveFrame()
{
    QString text = QStringLiteral("u/#mov:praça.jpg\r\nespada:tocha:\r\ninicio praça\r\n7\r\n");
    for (int i = 0; i < 12; ++i)
        text += QStringLiteral("010020%1100%2 2estrada.jpgPara o norte\r\n")
                    .arg(i * 30, 3, 10, QChar('0'))
                    .arg(i);
    return text;
}

void CutClientFrame(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Frames::cutClientFrame(chatFrame));
}
BENCHMARK(CutClientFrame)->Iterations(Million);

void CutServerFrame(benchmark::State& state)
{
    const QString frame = moveFrame();
    for (auto _ : state)
        benchmark::DoNotOptimize(Frames::cutServerFrame(frame));
}
BENCHMARK(CutServerFrame)->Iterations(Million);

// What each receiver does per datagram: Windows-1252 bytes to text, then the cut.
void ClientDatagramToFrame(benchmark::State& state)
{
    const QByteArray datagram = TextCodec::encode(chatFrame);
    for (auto _ : state)
        benchmark::DoNotOptimize(Frames::cutClientFrame(TextCodec::decode(datagram)));
}
BENCHMARK(ClientDatagramToFrame)->Iterations(Million);

void ServerDatagramToFrame(benchmark::State& state)
{
    const QByteArray datagram = TextCodec::encode(moveFrame());
    for (auto _ : state)
        benchmark::DoNotOptimize(Frames::cutServerFrame(TextCodec::decode(datagram)));
    state.counters["datagram_bytes"] = double(datagram.size());
}
BENCHMARK(ServerDatagramToFrame)->Iterations(Million);

}  // namespace

BENCHMARK_MAIN();
