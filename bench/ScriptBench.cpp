// The action script language: how fast a run takes its lines, how long a large action takes to
// parse, and how long the client is held by an endless loop before the bound ends it.
#include "ScriptFakes.h"
#include "ScriptProgram.h"
#include "ScriptRunner.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

QString actionText(const QStringList& lines)
{
    return QStringLiteral("*mestre\r\n") + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// (a) A loop of reg, ifreg, if, goto and nop, to a null sender: lines taken per second, with the
// bounds lifted so that one run takes a million lines.
void LoopLines(benchmark::State& state)
{
    constexpr qint64 LinesPerRun = 1'000'000;
    ScriptWorldFakes fakes;
    fakes.link.recording = false;
    ScriptRunner runner(fakes.world(), {.lines = LinesPerRun,
                                        .effects = std::numeric_limits<qint64>::max(),
                                        .pauseMilliseconds = 0});
    runner.handleAco(actionText(
        {":a", " reg 1 + 1", " ifreg 1 = 99999 fim", " if sorte > 2147483647 fim", " nop", " goto a", ":fim"}));
    for (auto _ : state)
        runner.RunAction();
    state.SetItemsProcessed(state.iterations() * LinesPerRun);
}
BENCHMARK(LoopLines)->Unit(benchmark::kMillisecond);

// (b) Splitting, tokenizing and indexing the labels of a 10,000-line action.
void ParseLargeAction(benchmark::State& state)
{
    QStringList lines;
    for (int i = 0; i < 10'000 / 5; ++i) {
        lines << QStringLiteral(":passo%1").arg(i) << QStringLiteral(" reg %1 mais $%2").arg(i % 50 + 1).arg(i, 0, 16)
              << QStringLiteral(R"( msg "Guia: passo %1 de muitos")").arg(i)
              << QStringLiteral(" ifreg 3 > %1 passo%2").arg(i).arg(i / 2) << QStringLiteral("#msg eco %1").arg(i);
    }
    const QString text = actionText(lines);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScriptProgram(text));
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(ParseLargeAction)->Unit(benchmark::kMillisecond);

// (c) ":a" / " goto a" under the client's own bounds: how long the player waits for the text.
void EndlessJumpUntilTheBound(benchmark::State& state)
{
    ScriptWorldFakes fakes;
    ScriptRunner runner(fakes.world());
    runner.handleAco(actionText({":a", " goto a"}));
    for (auto _ : state)
        runner.RunAction();
}
BENCHMARK(EndlessJumpUntilTheBound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
