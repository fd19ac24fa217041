#pragma once

#include "InputLimits.h"

#include <QHash>
#include <QString>

#include <functional>

// The game-file cache of all games together kept within a total (InputLimits::GameCacheBytes):
// the files of every game's folder, which are the folders directly in the program folder and the
// current game's. Each file counts by the 4 KiB blocks it takes, an empty one as one block, so the
// total also bounds how many files there are. Room for a new file is made by removing the files
// used longest ago; a file in use (shown or played) is never removed for it. A file's last use is
// its access time, which a use sets, so the order holds across runs. The program folder's own
// files are never counted nor removed, also when an empty Jogo makes it the cache: only the files
// downloaded into it in this run are.
class GameCacheRoom {
public:
    using InUse = std::function<bool(const QString& path)>;

    explicit GameCacheRoom(QString programDir) : programDir_(std::move(programDir)) {}

    void setInUse(InUse inUse) { inUse_ = std::move(inUse); }
    // For tests: a smaller total.
    void setTotal(qint64 bytes) { total_ = bytes; }

    // The cached file path was used: it is now the last one used.
    void used(const QString& path);
    // The file path was just downloaded: it is counted, and room is made for it by removing files
    // used longest ago. When even that leaves too little room, path itself is removed: false.
    bool admit(const QString& path);

    // Counts what the folders hold (currentFolder is the current game's) and removes what
    // downloads cut short by a crash left there. Done at the start, else at the first admit().
    void takeStock(const QString& currentFolder);

    // What the cache holds now, by the count above.
    qint64 usedBytes() const { return usedBytes_; }

private:
    struct Entry {
        qint64 bytes = 0;
        qint64 lastUse = 0;  // nanoseconds since the epoch
    };

    void scanFolder(const QString& folder);
    void count(const QString& path, qint64 size, qint64 lastUse);
    void forget(const QString& path);
    void makeRoom(const QString& kept);
    qint64 nextUse();

    QString programDir_;
    qint64 total_ = InputLimits::GameCacheBytes;
    InUse inUse_;
    bool scanned_ = false;
    QHash<QString, Entry> files_;
    qint64 usedBytes_ = 0;
    qint64 lastUse_ = 0;
};
