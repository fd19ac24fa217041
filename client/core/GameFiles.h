#pragma once

#include <QString>

// The per-game folder of pictures and sounds, filled over HTTP on demand.
class GameFiles {
public:
    virtual ~GameFiles() = default;

    // The cache folder of the current game: ProgramDir + Jogo + "/".
    virtual QString gameFileCache() const = 0;

    // True when dir + name is ready to be read: a fresh cached copy, or one just downloaded.
    // Callers pass gameFileCache() as dir. A download may dispatch events while it waits.
    virtual bool EnsureGameFile(const QString& dir, const QString& name) = 0;
};
