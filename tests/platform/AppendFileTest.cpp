/*
 * Tests for AppendFile, a file that only ever grows by whole lines. Opening an existing file
 * writes nothing and reports its size, and a tail without a final CRLF (a cut line or NUL bytes)
 * is ended with one before the next append. A new file is owner-only, and the FileCallLog shows
 * the order of create, folder sync, writes and syncs, with close syncing too. When a full
 * SmallDisk cuts a write short, the file is cut back to its last whole line, its size follows, and
 * appends resume from there once space is freed.
 */
#include "AppendFile.h"

#include "FileCallLog.h"
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>

namespace {

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros return from the function and so
// only work in functions returning void.
QByteArray contents(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A failed ASSERT here returns only from put, not from the test, so the test goes on with the file
// unwritten.
void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

TEST(AppendFile, WhatTheFileHoldsStaysAndATornTailIsEndedBeforeTheNextLine)
{
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;  // once "b\r\n" is appended
    };
    // The NUL case expects the CRLF after all 365 NULs: they are kept as they are and treated like
    // any other unended line.
    const QByteArray nuls(365, '\0');  // what a power cut leaves where data never reached the disk
    const Case cases[] = {
        {"whole lines", "a\r\n", "a\r\nb\r\n"},
        {"a line cut short", "a\r\nhal", "a\r\nhal\r\nb\r\n"},
        {"NUL bytes", "a\r\n" + nuls, "a\r\n" + nuls + "\r\nb\r\n"},
        {"empty", "", "b\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("10-03-2024.txt");
        put(path, c.before);
        AppendFile file;
        ASSERT_TRUE(file.open(path).ok);
        EXPECT_EQ(contents(path), c.before) << "opening writes nothing";
        // size() counts the bytes already in the file, so for "a\r\nhal" it is 6.
        EXPECT_EQ(file.size(), c.before.size());
        ASSERT_TRUE(file.append("b\r\n").ok);
        ASSERT_TRUE(file.close().ok);
        EXPECT_EQ(contents(path), c.after);
    }
}

TEST(AppendFile, ANewFileIsItsOwnersAndItsNameAndLinesAreSyncedWhenAsked)
{
    QTemporaryDir dir;
    FileCallLog log(dir.path());
    AppendFile file;
    ASSERT_TRUE(file.open(dir.filePath("log.txt")).ok);
    ASSERT_TRUE(file.append("a\r\n").ok);
    ASSERT_TRUE(file.sync().ok);
    ASSERT_TRUE(file.append("b\r\n").ok);
    ASSERT_TRUE(file.close().ok);
    // The folder is synced right after the create so the new name lasts. Each append is one write,
    // and close syncs the file even though sync was called only once, hence six calls in all.
    EXPECT_EQ(log.calls, QStringList({"create log.txt", "syncfolder .", "write log.txt", "sync log.txt",
                                      "write log.txt", "sync log.txt"}));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("log.txt")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A failed sync is a failure, with the system's reason.
    ASSERT_TRUE(file.open(dir.filePath("log.txt")).ok);
    // The hook returns the errno to inject for a call, or 0 to let it run.
    log.fail = [](FileCalls::Call call, const QString&) {
        return call == FileCalls::Call::SyncFile ? EIO : 0;
    };
    const LineFile::WriteResult synced = file.sync();
    EXPECT_FALSE(synced.ok);
    EXPECT_EQ(synced.reason, QString::fromLocal8Bit(std::strerror(EIO)));
}

TEST(AppendFile, AWriteThatAFullDiskCutsShortIsCutBackToItsLastWholeLine)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("disco");
    ASSERT_TRUE(QDir().mkpath(folder));
    // A small filesystem of 256 KiB mounted at the folder; where the platform cannot make one,
    // unavailable() gives the reason and the test is skipped.
    SmallDisk disk(folder, 256 * 1024);
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();

    const QString path = folder + "/log.txt";
    AppendFile file;
    ASSERT_TRUE(file.open(path).ok);
    // "primeira\r\n" is 10 bytes, which is why the check below drops the first 10 bytes of what is
    // kept.
    ASSERT_TRUE(file.append("primeira\r\n").ok);
    ASSERT_TRUE(disk.fill());

    // The file's last block has room for some of these lines, not for all of them.
    QByteArray lines;
    // Each line is some 47 to 49 bytes, so 200 of them need more room than the filled disk has
    // left.
    for (int i = 0; i < 200; ++i)
        lines += QByteArray("127.0.0.2: 12:00:00 u/#Ana|******|msg:linha ") + QByteArray::number(i) + "\r\n";
    const LineFile::WriteResult cut = file.append(lines);
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(cut.reason, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    const QByteArray kept = contents(path);
    EXPECT_TRUE(kept.endsWith("\r\n")) << "no piece of a line stays";
    // Past the 10 bytes of the first line, what stays must be a prefix of the appended lines: no
    // line lost in the middle, none reordered.
    EXPECT_TRUE(lines.startsWith(kept.mid(10))) << "the lines that went in whole stay, in order";
    EXPECT_EQ(file.size(), kept.size());

    disk.free();
    // The kept file already ends in CRLF, so nothing is inserted before "depois".
    ASSERT_TRUE(file.append("depois\r\n").ok);
    ASSERT_TRUE(file.close().ok);
    EXPECT_EQ(contents(path), kept + "depois\r\n");
}
