#include "GameCacheRoom.h"

#include "LineFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr qint64 BlockBytes = 4096;
// The list is the cache's own file; what lies past this is not read (its files count as installed).
constexpr qint64 ListBytes = 32 * 1024 * 1024;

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

// A line of the list names a file inside the program folder, never above it.
bool staysInside(const QString& line)
{
    if (line.isEmpty() || line.startsWith(u'/'))
        return false;
    const QStringList parts = line.split(u'/');
    return std::none_of(parts.begin(), parts.end(),
                        [](const QString& part) { return part.isEmpty() || part == u"." || part == u".."; });
}

}  // namespace

void GameCacheRoom::takeStock(const QString& currentFolder)
{
    stocked_ = true;
    files_.clear();
    usedBytes_ = 0;
    // What downloads cut short by a crash left goes first: it belongs to no game file.
    QStringList folders{currentFolder};
    for (const QString& name :
         QDir(programDir_).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden))
        folders.append(programDir_ + name + u'/');
    for (const QString& folder : folders) {
        if (QDir::cleanPath(folder) != QDir::cleanPath(programDir_))
            LineFile::removeTemporaryFiles(folder);
    }
    const QStringList lines = readList();
    for (const QString& line : lines) {
        struct stat info {};
        const QString path = programDir_ + line;
        if (staysInside(line) && ::lstat(QFile::encodeName(path).constData(), &info) == 0 &&
            S_ISREG(info.st_mode))
            count(path, info.st_size, nanoseconds(info.st_atim));
    }
    listLines_ = lines.size();
    if (listLines_ != files_.size())
        rewriteList();
}

void GameCacheRoom::used(const QString& path)
{
    // The access time keeps the order of use on the disk: set here, whatever the mount does on reads.
    const timespec times[2] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
    const auto found = files_.find(path);
    if (found != files_.end())
        found->lastUse = nextUse();
}

bool GameCacheRoom::admit(const QString& path, QString* error)
{
    if (!stocked_)
        takeStock(folderOf(path));
    struct stat info {};
    if (!path.startsWith(programDir_) || ::lstat(QFile::encodeName(path).constData(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return true;  // nothing of the cache's to count
    if (!files_.contains(path) && !appendToList(path, error)) {
        ::unlink(QFile::encodeName(path).constData());
        return false;
    }
    count(path, info.st_size, nextUse());
    makeRoom(path);
    if (usedBytes_ > total_) {
        ::unlink(QFile::encodeName(path).constData());
        forget(path);
        *error = QStringLiteral("Cache de jogos cheio: ") + path.mid(folderOf(path).size());
        return false;
    }
    // The lines of removed files are dropped once they outnumber the files.
    if (listLines_ > 2 * files_.size() + 1024)
        rewriteList();
    return true;
}

QStringList GameCacheRoom::readList() const
{
    QFile file(listPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (QByteArray line : file.read(ListBytes).split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines.append(QString::fromUtf8(line));
    }
    return lines;
}

bool GameCacheRoom::appendToList(const QString& path, QString* error)
{
    const QByteArray line = path.mid(programDir_.size()).toUtf8() + "\r\n";
    const QByteArray list = QFile::encodeName(listPath());
    const bool existed = ::access(list.constData(), F_OK) == 0;
    const int fd = ::open(list.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    bool written =
        fd >= 0 && ::write(fd, line.constData(), size_t(line.size())) == line.size() && ::fdatasync(fd) == 0;
    const int err = errno;
    if (fd >= 0)
        ::close(fd);
    if (written && !existed)
        written = LineFile::syncFolderOf(listPath()).ok;
    if (!written) {
        *error = QStringLiteral("Não foi possível gravar ") + listPath() + QStringLiteral(": ") +
                 QString::fromLocal8Bit(std::strerror(err));
        return false;
    }
    ++listLines_;
    return true;
}

void GameCacheRoom::rewriteList()
{
    QByteArray bytes;
    for (auto it = files_.cbegin(); it != files_.cend(); ++it)
        bytes += it.key().mid(programDir_.size()).toUtf8() + "\r\n";
    // A list that cannot be rewritten stays as it was: its lines of removed files name nothing.
    if (LineFile::writeBytes(listPath(), bytes, LineFile::Access::OwnerOnly).ok)
        listLines_ = files_.size();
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
        // start and removed again if need be.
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
