/*
 * Reads files as lists of lines and replaces files durably. Reading goes readBytes, then readText
 * (decoding through TextCodec), then read (splitLines). Writing goes write, then joinLines and
 * TextCodec encoding, then writeBytes: writeBytes fills a temporary file named by
 * temporaryPathFor, syncs it, and hands it to commitTemporary for the rename and the folder sync.
 * Each failed write step becomes a WriteResult through failure(), carrying the strerror text.
 * isTemporaryName accepts the shapes temporaryPathFor produces, so removeTemporaryFiles can clear
 * what a crash left behind.
 */
#include "LineFile.h"

#include "FileCalls.h"
#include "TextCodec.h"
#include "WriteError.h"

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

// Each CR, LF or CR LF ends the line before it. For example, "a\r\nb\rc\n" gives "a", "b", "c".
// Empty text gives an empty list, and "\n\n" gives two empty lines.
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
        // A CR followed by LF is one break, so the LF is stepped over instead of ending an empty
        // line.
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break is still a line. When the text ends in a break, start equals n and
    // nothing is added.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString joinLines(const QStringList& lines)
{
    QString text;
    // Two extra characters per line for CR LF, so the reserve below is the only allocation.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    text.reserve(size);
    // Every line gets CR LF, the last included. So ["a", ""] becomes "a\r\n\r\n", which splitLines
    // reads back as ["a", ""].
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
    // Checked before opening so that an absent file is told apart from one that exists but cannot
    // be read.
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
    // readAll reports no error itself. A failed read is caught here, and any partial bytes are
    // dropped rather than returned.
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
    // On failure, text is left as the caller passed it.
    if (result.ok())
        text = TextCodec::decode(bytes);
    return result;
}

ReadResult read(const QString& path)
{
    QString text;
    ReadResult result = readText(path, text);
    // On failure, lines stays empty.
    if (result.ok())
        result.lines = splitLines(text);
    return result;
}

WriteResult failure(const QString& path, int err)
{
    WriteResult result;
    // err must be captured by the caller before any other call can change errno.
    result.reason = QString::fromLocal8Bit(std::strerror(err));
    result.error = QStringLiteral("Não foi possível gravar ") + path + QStringLiteral(": ") + result.reason;
    return result;
}

namespace {

WriteResult succeeded()
{
    WriteResult result;
    // The only place a WriteResult gets ok set; every other result comes from failure() with ok
    // false.
    result.ok = true;
    return result;
}

}  // namespace

WriteResult syncFolderOf(const QString& path)
{
    const int err = FileCalls::syncFolder(FileCalls::folderOf(QFile::encodeName(path)));
    return err == 0 ? succeeded() : failure(path, err);
}

WriteResult commitTemporary(const QString& temporaryPath, const QString& path)
{
    const QByteArray temp = QFile::encodeName(temporaryPath);
    const QByteArray target = QFile::encodeName(path);
    if (FileCalls::rename(temp, target) != 0) {
        // Saved before the remove below, which may overwrite errno.
        const int err = errno;
        FileCalls::remove(temp);
        return failure(path, err);
    }
    // The new name is in the folder's cache only until the folder itself is synced.
    const int err = FileCalls::syncFolder(FileCalls::folderOf(target));
    return err == 0 ? succeeded() : failure(path, err);
}

QString temporaryPathFor(const QString& path)
{
    // A random 32-bit value in lowercase hex without leading zeros, so one to eight digits: for
    // example, "list.txt" becomes "list.txt.tmp1a2b3c4d".
    return path + QLatin1String(TemporaryMark) + QString::number(QRandomGenerator::global()->generate(), 16);
}

WriteResult remove(const QString& path)
{
    const QByteArray target = QFile::encodeName(path);
    // A file already absent counts as removed, and no folder sync is done for it.
    if (FileCalls::remove(target) != 0)
        return errno == ENOENT ? succeeded() : failure(path, errno);
    const int err = FileCalls::syncFolder(FileCalls::folderOf(target));
    return err == 0 ? succeeded() : failure(path, err);
}

WriteResult writeBytes(const QString& path, const QByteArray& bytes, Access access)
{
    const QByteArray target = QFile::encodeName(path);

    // A new file gets 0600 for OwnerOnly, otherwise 0666 narrowed by the umask. OwnerOnly also
    // applies to an existing file, whatever its old mode.
    mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits. stat follows links, so for a link the mode is the linked file's.
    if (exists && access == Access::Default)
        mode = old.st_mode & 07777;

    const QByteArray temp = QFile::encodeName(temporaryPathFor(path));

    // The temporary file sits in the target's folder, so the later rename stays within one file
    // system.
    const int fd = FileCalls::create(temp, O_WRONLY | O_EXCL, mode);
    if (fd < 0)
        return failure(path, errno);
    // An existing file's mode was taken as it is; umask must not narrow or widen it.
    if (exists && access == Access::Default)
        ::fchmod(fd, mode);

    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    int err = 0;
    // A write may take fewer bytes than asked, so the loop advances by what was written. A zero
    // return is turned into EIO so the loop cannot spin forever.
    while (left > 0) {
        const ssize_t written = FileCalls::write(fd, data, static_cast<size_t>(left), temp);
        if (written <= 0) {
            err = written < 0 ? errno : EIO;
            break;
        }
        data += written;
        left -= written;
    }
    // The sync runs only when every byte went out. close runs regardless, but its error counts
    // only if nothing failed before.
    if (err == 0 && FileCalls::syncFile(fd, temp) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    // Any failure removes the temporary file, so the target is never touched.
    if (err != 0) {
        FileCalls::remove(temp);
        return failure(path, err);
    }
    return commitTemporary(QFile::decodeName(temp), path);
}

bool makeFolder(const QString& path, Access access)
{
    const QByteArray name = QFile::encodeName(QDir::cleanPath(path));
    // The umask can only narrow the mode: 0700 stays the owner's alone.
    if (::mkdir(name.constData(), access == Access::OwnerOnly ? 0700 : 0777) == 0) {
        // Its name lies in the folder above: synced, a file made in it survives a power cut too.
        return FileCalls::syncFolder(FileCalls::folderOf(name)) == 0;
    }
    struct stat info {};
    // errno is read before stat can change it. EEXIST counts as success only when the name is a
    // folder (following links); a file of that name gives false.
    return errno == EEXIST && ::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool makeFolders(const QString& path, Access access)
{
    const QString folder = QDir::cleanPath(path);
    // Recursion stops at the first folder that exists. For "/a/b/c" with only "/a" present, "/a/b"
    // is made, then "/a/b/c".
    if (QFileInfo(folder).isDir())
        return true;
    const qsizetype slash = folder.lastIndexOf(u'/');
    // A slash at 0 is the root, and no slash at all is a single relative name; both stop the
    // recursion.
    if (slash > 0 && !makeFolders(folder.left(slash), access))
        return false;
    return makeFolder(folder, access);
}

bool isTemporaryName(const QString& fileName)
{
    const qsizetype mark = fileName.lastIndexOf(QLatin1String(TemporaryMark));
    // sizeof counts the terminator, hence the minus 1. For "notes.txt.tmp1f", mark is 9 and digits
    // is 15 - 9 - 4 = 2.
    const qsizetype digits = fileName.size() - mark - qsizetype(sizeof(TemporaryMark) - 1);
    // mark < 1 rejects a name with no mark, and one that is only the mark and digits (such as
    // ".tmp12") with no target name before it.
    if (mark < 1 || digits < 1 || digits > TemporaryDigits)
        return false;
    for (qsizetype i = fileName.size() - digits; i < fileName.size(); ++i) {
        const QChar c = fileName[i];
        // Only lowercase hex passes, matching what QString::number writes.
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
        // The cheap name test runs first. AT_SYMLINK_NOFOLLOW makes a link with a
        // temporary-looking name get skipped, as do folders.
        if (!isTemporaryName(QFile::decodeName(entry->d_name)) ||
            ::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        // Removal is relative to the open folder. A failed removal is simply not counted.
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
        throw WriteError(written.error, written.reason);
}

}  // namespace LineFile
