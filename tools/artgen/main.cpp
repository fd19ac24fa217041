// Generates the artwork of the programs at build time: no picture is kept in the repository.
//   artgen server <folder>   the server window's skin, buttons, lamps and welcome pictures
//   artgen demo <folder>     the demo game's backgrounds, object bitmaps and sounds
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen server|demo <folder>\n");
        return 2;
    }
    const QString set = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "artgen: cannot create %s\n", argv[2]);
        return 1;
    }
    if (set == QLatin1String("server"))
        ServerArt::generate(folder);
    else if (set == QLatin1String("demo"))
        DemoArt::generate(folder);
    else {
        std::fprintf(stderr, "artgen: unknown set %s\n", argv[1]);
        return 2;
    }
    return 0;
}
