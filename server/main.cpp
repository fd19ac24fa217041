// talewynhost: the game server and content editor in its skin-shaped window. The window's first
// activation loads config.ini and the registry from the program's folder and opens the game
// socket; the exit button, closing the window, SIGINT, SIGTERM and SIGHUP all end it the same
// way, saving the day log, the registry and config.ini; what could not be saved is printed on
// stderr and the status is then not 0.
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
    // The standard dialogs and the dates and sizes they show in Portuguese, as the rest of the
    // window, on any machine (the toolkit's own words stay English where its translation is not
    // installed).
    ToolkitTranslation::speakPortuguese(app);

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
    window.FormDestroy();
    sink.attach(nullptr);
    // Without its game socket the program has served nothing, and a stop that could not save its
    // files has lost what was told saved: either says so by the exit status.
    return host.server().stopReport().finish(listening ? code : 1);
}
