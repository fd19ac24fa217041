#pragma once

#include <QString>
#include <QStringList>

// The per-game folder of pictures and sounds, filled over HTTP on demand.
class GameFiles {
public:
    // The parts of the window that show or play game files.
    enum class Shown { Scene, WhoIsHere, PlayerPhoto, Sound, PlayerObjects, PlaceObjects };

    virtual ~GameFiles() = default;

    // The cache folder of the current game: ProgramDir + Jogo + "/".
    virtual QString gameFileCache() const = 0;

    // True when dir + name is ready to be read: a fresh cached copy, or one just downloaded.
    // Callers pass gameFileCache() as dir. A download may dispatch events while it waits.
    virtual bool EnsureGameFile(const QString& dir, const QString& name) = 0;

    // What part shows or plays now, as names in gameFileCache(): these, and nothing it showed
    // before. Making room in the cache never removes a file that a part shows.
    virtual void showing(Shown part, const QStringList& names)
    {
        Q_UNUSED(part);
        Q_UNUSED(names);
    }
    // part shows name too, beside what it showed.
    virtual void showingToo(Shown part, const QString& name)
    {
        Q_UNUSED(part);
        Q_UNUSED(name);
    }
};
