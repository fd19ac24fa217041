#include "GameCacheRoom.h"

#include "LineFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

namespace {

constexpr qint64 BlockBytes = 4096;

qint64 blocksOf(qint64 size)
{
    return std::max<qint64>(1, (size + BlockBytes - 1) / BlockBytes) * BlockBytes;
}

qint64 nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The folder of path, with its "/".
QString folderOf(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

}  // namespace

void GameCacheRoom::used(const QString& path)
{
    // The access time keeps the order of use on the disk: set here, whatever the mount does on reads.
    const timespec times[2] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
    const auto found = files_.find(path);
    if (found != files_.end())
        found->lastUse = nextUse();
}

bool GameCacheRoom::admit(const QString& path)
{
    if (!scanned_)
        takeStock(folderOf(path));
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    count(path, info.st_size, nextUse());
    makeRoom(path);
    if (usedBytes_ <= total_)
        return true;
    ::unlink(QFile::encodeName(path).constData());
    forget(path);
    return false;
}

void GameCacheRoom::takeStock(const QString& currentFolder)
{
    scanned_ = true;
    files_.clear();
    usedBytes_ = 0;
    QStringList folders;
    for (const QString& name :
         QDir(programDir_).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden))
        folders.append(programDir_ + name + u'/');
    if (QDir::cleanPath(currentFolder) != QDir::cleanPath(programDir_) && !folders.contains(currentFolder))
        folders.append(currentFolder);
    for (const QString& folder : folders)
        scanFolder(folder);
}

void GameCacheRoom::scanFolder(const QString& folder)
{
    // What downloads cut short by a crash left goes first: it belongs to no game file.
    LineFile::removeTemporaryFiles(folder);
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            count(folder + QFile::decodeName(entry->d_name), info.st_size, nanoseconds(info.st_atim));
    }
    ::closedir(dir);
}

void GameCacheRoom::count(const QString& path, qint64 size, qint64 lastUse)
{
    forget(path);
    const Entry entry{blocksOf(size), lastUse};
    files_.insert(path, entry);
    usedBytes_ += entry.bytes;
}

void GameCacheRoom::forget(const QString& path)
{
    const auto found = files_.find(path);
    if (found == files_.end())
        return;
    usedBytes_ -= found->bytes;
    files_.erase(found);
}

void GameCacheRoom::makeRoom(const QString& kept)
{
    if (usedBytes_ <= total_)
        return;
    std::vector<std::pair<qint64, QString>> byUse;
    byUse.reserve(size_t(files_.size()));
    for (auto it = files_.cbegin(); it != files_.cend(); ++it) {
        if (it.key() != kept)
            byUse.emplace_back(it->lastUse, it.key());
    }
    std::sort(byUse.begin(), byUse.end());
    for (const auto& [lastUse, path] : byUse) {
        if (usedBytes_ <= total_)
            return;
        if (inUse_ && inUse_(path))
            continue;
        // A removal needs no sync: a file that comes back after a power cut is counted at the next
        // run and removed again if need be.
        if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
            forget(path);
    }
}

qint64 GameCacheRoom::nextUse()
{
    // Later than every use before it, also within one tick of the clock.
    lastUse_ = std::max(lastUse_ + 1, QDateTime::currentMSecsSinceEpoch() * 1'000'000);
    return lastUse_;
}
