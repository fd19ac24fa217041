// talewyn: the player client in its skin-shaped window. The window's first activation loads
// jogo.ini and the two player lists from the program's folder and opens the game socket; the exit
// button, closing the window, SIGINT and SIGTERM all end it the same way: "off:" when connected,
// then the files are written; what could not be written is printed on stderr and the status is
// then not 0.
#include "ClientHost.h"
#include "ClientWindow.h"
#include "ProgramDir.h"
#include "StopSignals.h"
#include "ToolkitTranslation.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The standard dialogs and the dates and sizes they show in Portuguese, as the rest of the
    // window, on any machine (the toolkit's own words stay English where its translation is not
    // installed).
    ToolkitTranslation::speakPortuguese(app);

    ClientHost host(ProgramDir::path());
    ClientWindow window(host.core());

    StopSignals stops;
    QObject::connect(&stops, &StopSignals::stopRequested, &window, &ClientWindow::exitProgram);
    // "off:" looks the server's host up: a resolver that never answers must not hold the stop.
    QObject::connect(&window, &ClientWindow::exitStarted, [&host] { host.stopping(); });
    QObject::connect(&window, &ClientWindow::terminateRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    window.show();
    const int code = app.exec();
    window.FormDestroy();
    // A file that the stop could not write is told on stderr and by the exit status.
    return host.core().stopReport().finish(code);
}
