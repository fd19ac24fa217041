// The client's start-up: the program's wiring (ClientHost) and the window's creation, up to the
// end of its first activation (jogo.ini and the two lists read, the game port bound). Goal: under
// 300 ms. Runs offscreen unless a platform is set.
#include "ClientHost.h"
#include "ClientWindow.h"
#include "LineFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void StartUpToTheFirstActivation(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString programDir = dir.path() + QStringLiteral("/");
    LineFile::write(programDir + "jogo.ini", {"visitante", "segredo", "farol.talewyn.test", "", "80", " ",
                                              "farol", "127.0.0.1:8880/"});
    LineFile::write(programDir + "jogadores.txt", {"ana", "bia", "caio"});
    LineFile::write(programDir + "jogos.txt", {"farol           visitante,segredo"});
    ClientHost::Options options;
    options.bindAddress = QStringLiteral("127.0.0.1");
    options.keyFile = dir.path() + QStringLiteral("/senhas.key");

    double first = -1;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        ClientHost host(programDir, options);
        ClientWindow window(host.core());
        window.show();
        while (!window.activated())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        if (first < 0)
            first = seconds;
        if (!host.core().transport().gamePortHeld())
            state.SkipWithError("the client port is taken");
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
    // The first start of a run pays for the fonts, the style and the sound set-up once.
    state.counters["first_ms"] = first * 1000;
}
BENCHMARK(StartUpToTheFirstActivation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer first;
    first.start();
    QApplication app(argc, argv);
    std::printf("QApplication made in %.1f ms\n", static_cast<double>(first.nsecsElapsed()) / 1e6);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
