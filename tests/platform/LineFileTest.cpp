/*
 * Tests LineFile against real temporary folders. Reads split on CR, LF or CRLF. Writes give
 * CRLF-ended lines, keep or set file modes, and leave the old file whole when they fail.
 * FileCallLog records, by path relative to the folder, each file call LineFile makes (create,
 * write, sync, rename, syncfolder, remove), and its fail callback injects an errno into a chosen
 * call. writeWithoutPrivileges lets the permission test hold when run as root.
 */
#include "LineFile.h"

#include "FileCallLog.h"
#include "ScopedUmask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

// Writes the bytes through QFile with no line-end conversion, so reads see exactly these breaks; a
// failed open fails the test, but the path is still returned.
QString writeRaw(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray readRaw(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Root may write into any folder, so as root the write runs in a child that has given up its
// rights; the child reports the result back through a pipe.
LineFile::WriteResult writeWithoutPrivileges(const QString& path, const QStringList& lines)
{
    // Without root, the folder's mode alone stops the write, so no child is needed.
    if (::geteuid() != 0)
        return LineFile::write(path, lines);
    int fds[2];
    if (::pipe(fds) != 0)
        return {false, "pipe"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // If the rights cannot be dropped, the child exits before writing; the parent then reads
        // an empty reply and answers "child failed".
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const auto result = LineFile::write(path, lines);
        // The reply is one byte, '1' or '0', followed by the error text in UTF-8; the parent
        // splits it the same way.
        const QByteArray reply = (result.ok ? "1" : "0") + result.error.toUtf8();
        [[maybe_unused]] auto n = ::write(fds[1], reply.constData(), reply.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent has closed its write end, so the read loop ends at end of file once the child
    // exits.
    QByteArray reply;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        reply.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (reply.isEmpty())
        return {false, "child failed"};
    return {reply[0] == '1', QString::fromUtf8(reply.mid(1))};
}

}  // namespace

TEST(LineFile, ReadSplitsOnEveryLineBreak)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // A trailing break adds no empty line, and a lone "\r\n" gives one empty line. In "a\n\r\nb"
    // the LF ends "a" and the CRLF ends an empty line.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"", {}},
    };
    QTemporaryDir dir;
    // The same file name is reused; opening WriteOnly truncates the previous case's bytes.
    for (const Case& c : cases) {
        const auto result = LineFile::read(writeRaw(dir, "f.txt", c.bytes));
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.lines, c.lines) << c.bytes.toStdString();
    }
}

TEST(LineFile, MissingFileIsReportedAsMissing)
{
    QTemporaryDir dir;
    const auto result = LineFile::read(dir.filePath("none.txt"));
    // A file that is not there gets its own status, apart from a failed read.
    EXPECT_EQ(result.status, LineFile::ReadStatus::Missing);
}

TEST(LineFile, WriteEndsEveryLineWithCrLfInWindows1252)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    // The empty last line still gets its CRLF, so two lines end in two CRLF pairs.
    ASSERT_TRUE(LineFile::write(path, {QString::fromUtf8("ação"), ""}).ok);
    EXPECT_EQ(readRaw(path), QByteArray("a\xE7\xE3o\r\n\r\n"));
}

TEST(LineFile, FailedWriteLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = writeRaw(dir, "keep.txt", "old\r\n");
    // A folder of mode 0555 lets no temporary file be made beside the target, so the write must
    // fail before touching it.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    const auto result = writeWithoutPrivileges(path, {"new"});
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    // The mode goes back to 0700 before the checks, so a failing assertion still leaves a folder
    // that QTemporaryDir can remove.
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(readRaw(path), QByteArray("old\r\n"));
    // Only the old file is listed, so no temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.txt"});
}

TEST(LineFile, OwnerOnlyFilesAreCreatedWithMode0600)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("secret.txt");
    ASSERT_TRUE(LineFile::write(path, {"x"}, LineFile::Access::OwnerOnly).ok);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(LineFile, ReplacingKeepsTheOldFilesMode)
{
    QTemporaryDir dir;
    const QString path = writeRaw(dir, "m.txt", "a\r\n");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    // The default access must not reset the 0640 that the replaced file had.
    ASSERT_TRUE(LineFile::write(path, {"b"}).ok);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(readRaw(path), QByteArray("b\r\n"));
}

TEST(LineFile, OwnerOnlyIsTheOwnersWhateverTheUmaskAndDefaultFollowsIt)
{
    QTemporaryDir dir;
    // With umask 0, default modes show in full: files 0666 and folders 0777, while OwnerOnly gives
    // 0600 and 0700, intermediate folder "a" included.
    const ScopedUmask open(0);
    auto mode = [&](const char* name) {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(dir.filePath(name)).constData(), &st), 0) << name;
        return st.st_mode & 0777;
    };
    ASSERT_TRUE(LineFile::write(dir.filePath("secreto.txt"), {"x"}, LineFile::Access::OwnerOnly).ok);
    ASSERT_TRUE(LineFile::write(dir.filePath("conteudo.txt"), {"x"}).ok);
    ASSERT_TRUE(LineFile::makeFolders(dir.filePath("a/b"), LineFile::Access::OwnerOnly));
    ASSERT_TRUE(LineFile::makeFolder(dir.filePath("c"), LineFile::Access::OwnerOnly));
    ASSERT_TRUE(LineFile::makeFolder(dir.filePath("d")));
    EXPECT_EQ(mode("secreto.txt"), 0600u);
    EXPECT_EQ(mode("conteudo.txt"), 0666u);
    EXPECT_EQ(mode("a"), 0700u);
    EXPECT_EQ(mode("a/b"), 0700u);
    EXPECT_EQ(mode("c"), 0700u);
    EXPECT_EQ(mode("d"), 0777u);

    // A folder that is there is taken as it is; a file in its place is no folder.
    ::chmod(QFile::encodeName(dir.filePath("d")).constData(), 0755);
    EXPECT_TRUE(LineFile::makeFolder(dir.filePath("d"), LineFile::Access::OwnerOnly));
    EXPECT_TRUE(LineFile::makeFolders(dir.filePath("d"), LineFile::Access::OwnerOnly));
    EXPECT_EQ(mode("d"), 0755u);
    EXPECT_FALSE(LineFile::makeFolder(dir.filePath("secreto.txt"), LineFile::Access::OwnerOnly));
    EXPECT_FALSE(LineFile::makeFolders(dir.filePath("secreto.txt/e"), LineFile::Access::OwnerOnly));
}

TEST(LineFile, AReplaceSyncsTheNewFileRenamesItAndThenSyncsTheFolder)
{
    QTemporaryDir dir;
    writeRaw(dir, "cadastro.txt", "velho\r\n");
    FileCallLog log(dir.path());
    ASSERT_TRUE(LineFile::write(dir.filePath("cadastro.txt"), {"novo"}).ok);
    // The file is synced before the rename and the folder after it, so at any moment either the
    // old or the new content is whole on disk.
    EXPECT_EQ(log.calls, QStringList({"create cadastro.txt.tmp", "write cadastro.txt.tmp",
                                      "sync cadastro.txt.tmp", "rename cadastro.txt", "syncfolder ."}));

    // A removal and a new folder are made durable the same way; so is a file written piece by
    // piece and renamed at its end.
    log.calls.clear();
    // Each removal is followed by a folder sync, even when the file was already gone.
    ASSERT_TRUE(LineFile::remove(dir.filePath("cadastro.txt")).ok);
    ASSERT_TRUE(LineFile::remove(dir.filePath("cadastro.txt")).ok) << "a file that is gone counts as removed";
    ASSERT_TRUE(LineFile::makeFolder(dir.filePath("jogo")));
    // writeRaw goes through QFile, not LineFile, so it leaves nothing in the log.
    writeRaw(dir, "jogo/baixado.part", "x");
    // commitTemporary renames into place and then syncs the target's folder, "jogo", not the test
    // folder.
    ASSERT_TRUE(LineFile::commitTemporary(dir.filePath("jogo/baixado.part"), dir.filePath("jogo/a.jpg")).ok);
    EXPECT_EQ(log.calls, QStringList({"remove cadastro.txt", "syncfolder .", "remove cadastro.txt",
                                      "syncfolder .", "rename jogo/a.jpg", "syncfolder jogo"}));
}

TEST(LineFile, AnyStepThatFailsFailsTheWriteWithTheSystemsReason)
{
    struct Case {
        const char* step;
        QByteArray left;  // what the file holds afterwards
    };
    // Up to the rename the old file stays whole; after it the new one is in place, but a folder
    // that was not synced may lose it at a power cut, so the write is not answered as done.
    const Case cases[] = {
        {"create", "velho\r\n"}, {"write", "velho\r\n"},     {"sync", "velho\r\n"},
        {"rename", "velho\r\n"}, {"syncfolder", "novo\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        QTemporaryDir dir;
        const QString path = writeRaw(dir, "config.ini", "velho\r\n");
        FileCallLog log(dir.path());
        // Returning 0 lets a call go through; returning an errno makes that call fail with it.
        log.fail = [&](FileCalls::Call call, const QString&) {
            return FileCallLog::name(call) == QLatin1String(c.step) ? ENOSPC : 0;
        };
        const LineFile::WriteResult result = LineFile::write(path, {"novo"});
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.reason, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        // The error text is the path followed by the system's reason, so a caller can show either
        // one.
        EXPECT_EQ(result.error, "Não foi possível gravar " + path + ": " + result.reason);
        EXPECT_EQ(readRaw(path), c.left);
        // Even after a failed folder sync, the temporary file is no longer there.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"config.ini"}) << "no temporary file";
    }

    // A removal whose folder cannot be synced may come undone: it is not answered as done.
    QTemporaryDir dir;
    const QString path = writeRaw(dir, "ana.eml", "eml:x\r\n");
    FileCallLog log(dir.path());
    log.fail = [](FileCalls::Call call, const QString&) {
        return call == FileCalls::Call::SyncFolder ? EIO : 0;
    };
    EXPECT_FALSE(LineFile::remove(path).ok);
    // Making a folder also fails when its folder sync fails.
    EXPECT_FALSE(LineFile::makeFolder(dir.filePath("novo")));
}
