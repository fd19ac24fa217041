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

TEST(GameCacheRoom, OnlyWhatItFetchedCountsAndGoesByTheOrderOfUseOnTheDisk)
{
    QTemporaryDir dir;
    const QString program = dir.path() + u'/';
    file(program + "0000.htm", 10);         // the program's own, older than any
    file(program + "farol/chave.bmp", 20);  // installed with the game: not in the list
    file(program + "fora.jpg", 30);         // named by a list line that leads outside a game's folder
    file(program + "farol/a.jpg", 1000);
    file(program + "outro/c.jpg", 2000);
    file(program + "farol/b.jpg", 3000);
    file(program + "farol/b.jpg.tmp1a2b", 4000);  // what a download cut short left
    QFile list(program + GameCacheRoom::ListName);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("farol/a.jpg\r\nfarol/../fora.jpg\r\nfarol/sumiu.jpg\r\noutro/c.jpg\r\nfarol/b.jpg\r\n");
    list.close();
    GameCacheRoom room(program);
    room.setTotal(3 * 4096);

    file(program + "farol/novo.jpg", 5000);
    QString error;
    EXPECT_TRUE(room.admit(program + "farol/novo.jpg", &error)) << error.toStdString();
    EXPECT_EQ(QDir(program + "farol").entryList(QDir::Files),
              (QStringList{"b.jpg", "chave.bmp", "novo.jpg"}));
    EXPECT_TRUE(QFile::exists(program + "outro/c.jpg"));
    EXPECT_TRUE(QFile::exists(program + "0000.htm"));
    EXPECT_TRUE(QFile::exists(program + "fora.jpg"));
    EXPECT_EQ(room.usedBytes(), 3 * 4096);

    // A use moves c after b, on the disk too: the next room goes to b. A later start reads the
    // list as it stands, without the files that went.
    room.used(program + "outro/c.jpg");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(program + "outro/c.jpg").constData(), &info), 0);
    EXPECT_GT(info.st_atim.tv_sec, 5000);
    file(program + "farol/mais.jpg", 6000);
    EXPECT_TRUE(room.admit(program + "farol/mais.jpg", &error)) << error.toStdString();
    EXPECT_EQ(QDir(program + "farol").entryList(QDir::Files),
              (QStringList{"chave.bmp", "mais.jpg", "novo.jpg"}));
    GameCacheRoom later(program);
    later.takeStock(program + "farol/");
    EXPECT_EQ(later.usedBytes(), 3 * 4096);
}
