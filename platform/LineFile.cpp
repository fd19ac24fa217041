#include "LineFile.h"

#include "EventError.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LineFile {

namespace {

// What a temporary file's name has after its target's name, before the random digits.
constexpr char TemporaryMark[] = ".tmp";
constexpr int TemporaryDigits = 8;  // a 32-bit number in hexadecimal

}  // namespace

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString joinLines(const QStringList& lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

ReadResult readBytes(const QString& path, QByteArray& bytes)
{
    ReadResult result;
    QFile file(path);
    if (!file.exists()) {
        result.status = ReadStatus::Missing;
        result.error = QStringLiteral("Arquivo não encontrado: ") + path;
        return result;
    }
    // Read whole at once: the device's own buffer would only be filled and copied out again.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.status = ReadStatus::Unreadable;
        result.error = file.errorString();
        return result;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        result.status = ReadStatus::Unreadable;
        result.error = file.errorString();
        return result;
    }
    result.status = ReadStatus::Ok;
    return result;
}

ReadResult readText(const QString& path, QString& text)
{
    QByteArray bytes;
    ReadResult result = readBytes(path, bytes);
    if (result.ok())
        text = TextCodec::decode(bytes);
    return result;
}

ReadResult read(const QString& path)
{
    QString text;
    ReadResult result = readText(path, text);
    if (result.ok())
        result.lines = splitLines(text);
    return result;
}

namespace {

WriteResult failed(const QString& path, int err)
{
    WriteResult result;
    result.error = QStringLiteral("Não foi possível gravar ") + path + QStringLiteral(": ") +
                   QString::fromLocal8Bit(std::strerror(err));
    return result;
}

WriteResult succeeded()
{
    WriteResult result;
    result.ok = true;
    return result;
}

// The folder part of a path as the system takes it: "." for a bare file name.
QByteArray folderOf(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return target.left(slash);
}

// 0, or the errno of the first failing step.
int syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int err = 0;
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            err = errno;
            break;
        }
    }
    ::close(fd);
    return err;
}

}  // namespace

WriteResult syncFolderOf(const QString& path)
{
    const int err = syncFolder(folderOf(QFile::encodeName(path)));
    return err == 0 ? succeeded() : failed(path, err);
}

WriteResult commitTemporary(const QString& temporaryPath, const QString& path)
{
    const QByteArray temp = QFile::encodeName(temporaryPath);
    const QByteArray target = QFile::encodeName(path);
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        return failed(path, err);
    }
    // The new name is in the folder's cache only until the folder itself is synced.
    const int err = syncFolder(folderOf(target));
    return err == 0 ? succeeded() : failed(path, err);
}

WriteResult remove(const QString& path)
{
    const QByteArray target = QFile::encodeName(path);
    if (::unlink(target.constData()) != 0)
        return errno == ENOENT ? succeeded() : failed(path, errno);
    const int err = syncFolder(folderOf(target));
    return err == 0 ? succeeded() : failed(path, err);
}

WriteResult writeBytes(const QString& path, const QByteArray& bytes, Access access)
{
    const QByteArray target = QFile::encodeName(path);

    mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && access == Access::Default)
        mode = old.st_mode & 07777;

    const QByteArray temp =
        target + TemporaryMark + QByteArray::number(QRandomGenerator::global()->generate(), 16);

    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return failed(path, errno);
    // An existing file's mode was taken as it is; umask must not narrow or widen it.
    if (exists && access == Access::Default)
        ::fchmod(fd, mode);

    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            ::unlink(temp.constData());
            return failed(path, err);
        }
        data += written;
        left -= written;
    }
    int err = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err != 0) {
        ::unlink(temp.constData());
        return failed(path, err);
    }
    return commitTemporary(QFile::decodeName(temp), path);
}

WriteResult appendSynced(const QString& path, qint64 keep, const QByteArray& bytes, Access access)
{
    const QByteArray target = QFile::encodeName(path);
    bool created = false;
    int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    access == Access::OwnerOnly ? 0600 : 0666);
        created = fd >= 0;
    }
    if (fd < 0)
        return failed(path, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        return failed(path, err);
    }
    if (info.st_size < keep) {
        ::close(fd);
        WriteResult result;
        result.error = QStringLiteral("Não foi possível gravar ") + path +
                       QStringLiteral(": o arquivo é menor do que o gravado antes");
        return result;
    }

    int err = 0;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    off_t at = static_cast<off_t>(keep);
    while (left > 0 && err == 0) {
        const ssize_t written = ::pwrite(fd, data, static_cast<size_t>(left), at);
        if (written < 0) {
            if (errno != EINTR)
                err = errno;
            continue;
        }
        data += written;
        left -= written;
        at += written;
    }
    // Whatever lies past the new end is a failed append's: it goes, and on a failure so does ours.
    const off_t end = err == 0 ? at : static_cast<off_t>(keep);
    if (err == 0 && info.st_size > end && ::ftruncate(fd, end) != 0)
        err = errno;
    while (err == 0 && ::fdatasync(fd) != 0) {
        if (errno != EINTR)
            err = errno;
    }
    if (err != 0 && ::ftruncate(fd, static_cast<off_t>(keep)) == 0)
        ::fdatasync(fd);
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && created)
        err = syncFolder(folderOf(target));
    return err == 0 ? succeeded() : failed(path, err);
}

bool makeFolder(const QString& path, Access access)
{
    const QByteArray name = QFile::encodeName(path);
    // The umask can only narrow the mode: 0700 stays the owner's alone.
    if (::mkdir(name.constData(), access == Access::OwnerOnly ? 0700 : 0777) == 0)
        return true;
    struct stat info {};
    return errno == EEXIST && ::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool makeFolders(const QString& path, Access access)
{
    const QString folder = QDir::cleanPath(path);
    if (QFileInfo(folder).isDir())
        return true;
    const qsizetype slash = folder.lastIndexOf(u'/');
    if (slash > 0 && !makeFolders(folder.left(slash), access))
        return false;
    return makeFolder(folder, access);
}

bool isTemporaryName(const QString& fileName)
{
    const qsizetype mark = fileName.lastIndexOf(QLatin1String(TemporaryMark));
    const qsizetype digits = fileName.size() - mark - qsizetype(sizeof(TemporaryMark) - 1);
    if (mark < 1 || digits < 1 || digits > TemporaryDigits)
        return false;
    for (qsizetype i = fileName.size() - digits; i < fileName.size(); ++i) {
        const QChar c = fileName[i];
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

int removeTemporaryFiles(const QString& folder)
{
    int removed = 0;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return 0;
    while (const dirent* entry = ::readdir(dir)) {
        // Only regular files, never what a link points to.
        struct stat info {};
        if (!isTemporaryName(QFile::decodeName(entry->d_name)) ||
            ::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

WriteResult write(const QString& path, const QStringList& lines, Access access)
{
    return writeBytes(path, TextCodec::encode(joinLines(lines)), access);
}

void writeOrThrow(const QString& path, const QStringList& lines, Access access)
{
    const WriteResult written = write(path, lines, access);
    if (!written.ok)
        throw EventError(written.error);
}

}  // namespace LineFile
