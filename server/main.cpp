// talewynhost: the game server and content editor in its skin-shaped window. The window's first
// activation loads config.ini and the registry from the program's folder and opens the game
// socket; the exit button, closing the window, SIGINT, SIGTERM and SIGHUP all end it the same
// way, saving the registry and config.ini.
#include "Ports.h"
#include "ProgramDir.h"
#include "ServerHost.h"
#include "ServerWindow.h"
#include "StopSignals.h"
#include "ToolkitTranslation.h"
#include "WindowSink.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The standard dialogs in Portuguese, as the rest of the window; English when not installed.
    ToolkitTranslation::install(app);

    WindowSink sink;
    ServerHost host(ProgramDir::path(), ProgramDir::currentFolder(), sink);
    bool listening = false;
    ServerWindow window(host.server(), host.directory(), host.fetcher(), [&](QString* error) {
        listening = host.listen(error);
        if (listening) {
            std::printf("Servidor pronto na porta %d.\n", Ports::ServerPort);
            std::fflush(stdout);
        }
        return listening;
    });
    sink.attach(&window);

    StopSignals stops;
    QObject::connect(&stops, &StopSignals::stopRequested, &window, &ServerWindow::exitProgram);
    // The withdrawal from the directory looks its host up: a resolver that never answers must not
    // hold the stop.
    QObject::connect(&window, &ServerWindow::exitStarted, [&host] { host.stopping(); });
    QObject::connect(&window, &ServerWindow::terminateRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    window.show();
    const int code = app.exec();
    const bool saved = window.FormDestroy();
    sink.attach(nullptr);
    // Without its game socket the program has served nothing: it says so by its exit code.
    if (!listening)
        return 1;
    if (!saved) {
        std::fprintf(stderr, "O cadastro não foi gravado ao terminar.\n");
        return 1;
    }
    return code;
}
