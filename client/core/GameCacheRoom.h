#pragma once

#include "InputLimits.h"

#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <functional>

// The game-file cache of all games together kept within a total (InputLimits::GameCacheBytes).
// It counts the files it fetched itself, which it lists in the program folder's "cache.txt" (one
// line per file, its path under the program folder, UTF-8): what a game installs beside them, its
// objects' pictures, is neither counted nor ever removed. Each file counts by the 4 KiB blocks it
// takes, an empty one as one block, so the total also bounds how many files there are. Room for a
// new file is made by removing the files used longest ago; a file in use (shown or played) is
// never removed for it. A file's last use is its access time, which each use sets, so the order
// holds across runs.
class GameCacheRoom {
public:
    using InUse = std::function<bool(const QString& path)>;

    static constexpr QLatin1StringView ListName{"cache.txt"};

    explicit GameCacheRoom(QString programDir) : programDir_(std::move(programDir)) {}

    void setInUse(InUse inUse) { inUse_ = std::move(inUse); }
    // For tests: a smaller total.
    void setTotal(qint64 bytes) { total_ = bytes; }

    // Counts what the list names, rewrites it without the files that are gone, and removes what
    // downloads cut short by a crash left in the game folders (those in the program folder and
    // currentFolder). Done at the start, else at the first admit().
    void takeStock(const QString& currentFolder);

    // The cached file path was used: it is now the last one used.
    void used(const QString& path);
    // The file path was just fetched: it is listed and counted, and room is made for it by removing
    // files used longest ago. When even that leaves too little room, or the list cannot be
    // written, path itself is removed: false, with the reason in error.
    bool admit(const QString& path, QString* error);

    // What the cache holds now, by the count above.
    qint64 usedBytes() const { return usedBytes_; }

private:
    struct Entry {
        qint64 bytes = 0;
        qint64 lastUse = 0;  // nanoseconds since the epoch
    };

    QString listPath() const { return programDir_ + ListName; }
    QStringList readList() const;
    bool appendToList(const QString& path, QString* error);
    void rewriteList();
    void count(const QString& path, qint64 size, qint64 lastUse);
    void forget(const QString& path);
    void makeRoom(const QString& kept);
    qint64 nextUse();

    QString programDir_;
    qint64 total_ = InputLimits::GameCacheBytes;
    InUse inUse_;
    bool stocked_ = false;
    QHash<QString, Entry> files_;
    qint64 usedBytes_ = 0;
    qint64 lastUse_ = 0;
    qsizetype listLines_ = 0;  // in the list on the disk, removed files' lines included
};
