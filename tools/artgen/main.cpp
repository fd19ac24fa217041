// Generates the artwork of the programs at build time: no picture is kept in the repository.
//   artgen server <folder>...   the server window's skin, buttons, lamps and welcome pictures
//   artgen client <folder>...   the client window's skin, buttons, lamps, portraits and sounds
//   artgen demo <folder>...     the demo game's backgrounds, object bitmaps and sounds
#include "ClientArt.h"
#include "DemoArt.h"
#include "ServerArt.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Text is drawn into the pictures, which needs a font database but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: artgen server|client|demo <folder>...\n");
        return 2;
    }
    const QString set = QString::fromLocal8Bit(argv[1]);
    void (*generate)(const QString&) = nullptr;
    if (set == QLatin1String("server"))
        generate = ServerArt::generate;
    else if (set == QLatin1String("client"))
        generate = ClientArt::generate;
    else if (set == QLatin1String("demo"))
        generate = DemoArt::generate;
    if (!generate) {
        std::fprintf(stderr, "artgen: unknown set %s\n", argv[1]);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const QString folder = QString::fromLocal8Bit(argv[i]);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "artgen: cannot create %s\n", argv[i]);
            return 1;
        }
        generate(folder);
    }
    return 0;
}
