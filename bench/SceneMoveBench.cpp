// From a click on a hot area to the new place drawn with its objects: the client's window and core
// in this process, the built server with the demo game and a local web host with the demo's
// pictures, all on loopback. The first visit of a place downloads its background (not yet cached);
// the walks after it between the hall and the garden find every picture cached.
//     bench_scene_move [walks, 50]
// Binds the fixed ports: run it inside a network namespace of its own (netiso).
#include "CoreOnLoopback.h"
#include "DemoWeb.h"

#include "ClientWindow.h"
#include "Connection.h"
#include "FindControl.h"
#include "SceneCanvas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds from the click at `at` until Tela shows `drawn`; -1 after five seconds.
double walk(ClientWindow& window, QPoint at, const QImage& drawn)
{
    SceneCanvas* tela = findControl<SceneCanvas>(window, "Tela");
    QMouseEvent move(QEvent::MouseMove, at, tela->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(tela, &move);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(tela, Qt::LeftButton, {}, at);
    while (tela->canvas() != drawn) {
        if (clock.elapsed() > 5000)
            return -1;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int walks = argc > 1 ? std::max(2, atoi(argv[1])) : 50;
    const QString address = QStringLiteral("127.0.0.2");
    if (!ServerProcess::waitForFreePorts({address, "127.0.0.250"}, 10)) {
        std::fprintf(stderr, "the fixed ports are taken (run inside netiso)\n");
        return 1;
    }
    ServerProcess server;
    DemoServer::layOut(server, {{"mestre", "farol"}});
    if (!server.start(QStringLiteral(TALEWYNHOST_PATH))) {
        std::fprintf(stderr, "the server did not start: %s\n", server.output.constData());
        return 1;
    }
    DemoWeb web;
    CoreOnLoopback player(address);
    ClientWindow window(player.core);
    window.show();
    if (!QTest::qWaitForWindowActive(&window) || !web.serve(player, "mestre", "farol")) {
        std::fprintf(stderr, "the window did not come up, or the demo's pictures are missing\n");
        return 1;
    }
    window.FormActivate();
    player.core.connection().connectOrDisconnect();
    const QImage hall = DemoWeb::scene("hall.jpg", {DemoWeb::Chart});
    const QImage garden = DemoWeb::scene("jardim.jpg", {{"chave.bmp", {3, 196}}});
    const QImage library = DemoWeb::scene("biblioteca.jpg", {{"livro.bmp", {3, 196}}});
    if (!QTest::qWaitFor([&] { return findControl<SceneCanvas>(window, "Tela")->canvas() == hall; }, 5000)) {
        std::fprintf(stderr, "the hall was not drawn\n");
        return 1;
    }

    const QPoint toGarden(250, 100), toHallFromGarden(50, 150), toLibrary(100, 150), toHallFromLibrary(450, 100);
    const double firstGarden = walk(window, toGarden, garden);
    walk(window, toHallFromGarden, hall);
    const double firstLibrary = walk(window, toLibrary, library);
    walk(window, toHallFromLibrary, hall);
    std::vector<double> cached;
    for (int i = 0; i < walks; ++i) {
        const bool out = i % 2 == 0;
        cached.push_back(walk(window, out ? toGarden : toHallFromGarden, out ? garden : hall));
    }
    std::sort(cached.begin(), cached.end());
    std::printf("click on a hot area to the new place drawn with its objects (ms)\n");
    std::printf("pictures not yet cached (local web host): garden %.2f, library %.2f\n", firstGarden, firstLibrary);
    std::printf("pictures cached, %d walks: median %.2f, slowest %.2f%s\n", walks, cached[cached.size() / 2],
                cached.back(), cached.front() < 0 ? " (some walks never drew their place)" : "");
    return 0;
}
