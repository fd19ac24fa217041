// The total of all games' caches over a folder of files whose times the test sets.
#include "GameCacheRoom.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// A file of one block whose last use (its access time) is `at` seconds after the epoch.
void file(const QString& path, qint64 at)
{
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(100, 'x'));
    out.close();
    const timespec times[2] = {{at, 0}, {at, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

}  // namespace

TEST(GameCacheRoom, TakesTheOrderOfUseFromTheDiskAndLeavesTheProgramsOwnFilesAlone)
{
    QTemporaryDir dir;
    const QString program = dir.path() + u'/';
    file(program + "0000.htm", 10);  // the program's own, older than any
    file(program + "farol/a.jpg", 1000);
    file(program + "outro/c.jpg", 2000);
    file(program + "farol/b.jpg", 3000);
    file(program + "farol/b.jpg.tmp1a2b", 4000);  // what a download cut short left
    GameCacheRoom room(program);
    room.setTotal(3 * 4096);

    file(program + "farol/novo.jpg", 5000);
    EXPECT_TRUE(room.admit(program + "farol/novo.jpg"));
    EXPECT_EQ(QDir(program + "farol").entryList(QDir::Files), (QStringList{"b.jpg", "novo.jpg"}));
    EXPECT_TRUE(QFile::exists(program + "outro/c.jpg"));
    EXPECT_TRUE(QFile::exists(program + "0000.htm"));
    EXPECT_EQ(room.usedBytes(), 3 * 4096);

    // A use moves c after b, on the disk too: the next room goes to b.
    room.used(program + "outro/c.jpg");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(program + "outro/c.jpg").constData(), &info), 0);
    EXPECT_GT(info.st_atim.tv_sec, 5000);
    file(program + "farol/mais.jpg", 6000);
    EXPECT_TRUE(room.admit(program + "farol/mais.jpg"));
    EXPECT_EQ(QDir(program + "farol").entryList(QDir::Files), (QStringList{"mais.jpg", "novo.jpg"}));
    EXPECT_TRUE(QFile::exists(program + "outro/c.jpg"));
}
