/*
 * Tests the server's per-day log of datagrams. Lines are held in memory and reach the file on a
 * timer, once the buffer passes DayLog::FlushBytes, or at shutdown; each file is named by the date
 * on the fake clock. The tests check that control characters become hex escapes, that a daily byte
 * cap stops writing and adds a count line when the day ends, and when files and their folder are
 * synced. They also check that a clock set back adds to the earlier day, and how a torn tail or a
 * full disk is handled. Passwords show as asterisks in every expected line.
 */
#include "ServerFixture.h"

#include "DayLog.h"
#include "FileCallLog.h"
#include "LineFile.h"
#include "RegistryRow.h"
#include "SmallDisk.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

const QString Ana = QStringLiteral("127.0.0.2");
// The fixture's clock starts at noon on this day, which gives the 12:00:00 stamps.
const QString Today = QStringLiteral("10-03-2024");
const QString Tomorrow = QStringLiteral("11-03-2024");

class DayLogFile : public testing::Test, public ServerFixture {
protected:
    void SetUp() override
    {
        game().player({.nick = "Ana", .password = "segredo"}).write();
        start();
    }
    QStringList logLines(const QString& stamp) const { return fileLines(server->dayLogPath(stamp)); }
    // The bytes on the disk, as they are: nothing written first.
    qint64 bytesOnDisk(const QString& stamp) const { return QFileInfo(server->dayLogPath(stamp)).size(); }
    // The logged form of the nth ping: the sender address, the clock time, and the password
    // replaced by six asterisks.
    QString received(int n) const { return Ana + QStringLiteral(": 12:00:00 u/#Ana|******|png:%1").arg(n); }
};

}  // namespace

TEST_F(DayLogFile, LinesWaitInMemoryUntilTheTimerTheirSizeOrTheEnd)
{
    receive(Ana, QStringLiteral("u/#Ana|segredo|png:0"));
    // Right after the datagram the file is still empty, because the line waits in the buffer.
    EXPECT_EQ(bytesOnDisk(Today), 0);

    // The timer writes them without anyone asking.
    QEventLoop loop;
    const QDeadlineTimer deadline(10'000);
    // Runs the event loop for up to ten seconds so the flush timer can fire.
    while (bytesOnDisk(Today) == 0 && !deadline.hasExpired())
        loop.processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(LineFile::read(server->dayLogPath(Today)).lines, QStringList{received(0)});

    // So does the size, without the event loop.
    int n = 1;
    // Sends pings with no event loop until the size threshold alone forces a write; the counter
    // limit keeps the loop finite.
    while (bytesOnDisk(Today) < DayLog::FlushBytes && n < 10'000)
        receive(Ana, QStringLiteral("u/#Ana|segredo|png:%1").arg(n++));
    EXPECT_GE(bytesOnDisk(Today), DayLog::FlushBytes);

    // And the end writes the rest, in order.
    receive(Ana, QStringLiteral("u/#Ana|segredo|png:%1").arg(n++));
    server->shutdown();
    const QStringList lines = LineFile::read(server->dayLogPath(Today)).lines;
    // In all, n pings were sent, png:0 to png:n-1, and the file holds every one of them in order.
    ASSERT_EQ(lines.size(), n);
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(lines[i], received(i));
}

TEST_F(DayLogFile, ControlCharactersAreWrittenAsHexSoEachDatagramStaysOneLine)
{
    // Outgoing datagrams are logged too, marked with a ">>> " prefix.
    server->dayLog().setLogSent(true);
    // An embedded CR LF would otherwise start a second log line that looks real; it must come out
    // as \x0D\x0A on the same line.
    receive(Ana, QStringLiteral("u/#Ana|segredo|msg:oi\r\n127.0.0.4: 12:00:00 u/#mestre|******|del:ana"));
    // Tab, DEL and 0x01 are escaped, while ç is kept as it is and a literal backslash-x text
    // passes through unchanged.
    receive(Ana, QString::fromUtf8("u/#Ana|segredo|msg:\ttab\x7f\x01 ç \\x0D"));
    server->SendToPlayer(Ana, QStringLiteral("rgs:linha 1\r\nlinha 2"));
    EXPECT_EQ(logLines(Today),
              QStringList({Ana + QStringLiteral(": 12:00:00 u/#Ana|******|msg:oi\\x0D\\x0A127.0.0.4: 12:00:00 "
                                                "u/#mestre|******|del:ana"),
                           Ana + QString::fromUtf8(": 12:00:00 u/#Ana|******|msg:\\x09tab\\x7F\\x01 ç \\x0D"),
                           QStringLiteral(">>> ") + Ana + QStringLiteral(": 12:00:00 rgs:linha 1\\x0D\\x0Alinha 2")}));
}

TEST_F(DayLogFile, PastTheDayCapLinesAreCountedAndTheCountClosesTheDay)
{
    // Each stored line costs its characters plus CR LF, so the cap admits exactly three pings.
    const qint64 lineBytes = received(0).size() + 2;
    server->dayLog().dayCap = 3 * lineBytes;
    for (int n = 0; n < 5; ++n)
        receive(Ana, QStringLiteral("u/#Ana|segredo|png:%1").arg(n));
    EXPECT_EQ(logLines(Today), QStringList({received(0), received(1), received(2)}));
    // When the cap is first reached, the sink gets one status that names the file.
    ASSERT_EQ(sink.statuses.size(), 1);  // told once, not once per line
    EXPECT_TRUE(sink.statuses[0].contains(server->dayLogPath(Today))) << sink.statuses[0].toStdString();

    // The roll-over ends the day with the count; the new day has the whole cap again.
    clock.time = QDateTime(QDate(2024, 3, 11), QTime(12, 0));
    for (int n = 0; n < 4; ++n)
        receive(Ana, QStringLiteral("u/#Ana|segredo|png:%1").arg(n));
    const QString count = QStringLiteral("Linhas não gravadas (o log chegou ao limite de %1 bytes do dia): ");
    // The fourth line of the old day counts the two pings dropped after the cap, and its text
    // gives the cap in bytes.
    EXPECT_EQ(logLines(Today).value(3), count.arg(3 * lineBytes) + u'2');
    EXPECT_EQ(logLines(Today).size(), 4);
    // The new day takes three of the four pings and drops one, which shutdown records as a count
    // of 1.
    EXPECT_EQ(logLines(Tomorrow).size(), 3);
    EXPECT_EQ(sink.statuses.size(), 2);

    // So does the end of the program.
    server->shutdown();
    EXPECT_EQ(logLines(Tomorrow).size(), 4);
    EXPECT_EQ(logLines(Tomorrow).value(3), count.arg(3 * lineBytes) + u'1');

    // A restart on the same day counts what the file already holds.
    ServerFixture again;
    QDir(again.logDir).removeRecursively();
    ASSERT_TRUE(QDir().rename(logDir, again.logDir));
    again.clock.time = clock.time;
    again.start();
    again.server->dayLog().dayCap = 3 * lineBytes;
    again.receive(Ana, QStringLiteral("u/#Ana|segredo|png:9"));
    // The file already holds the full cap plus the count line, so the new ping is not written and
    // the file stays at four lines.
    EXPECT_EQ(again.fileLines(again.server->dayLogPath(Tomorrow)).size(), 4);
}

TEST_F(DayLogFile, LinesAreSyncedWithinTheSyncDelayAtTheDayChangeAndAtTheEnd)
{
    FileCallLog log(logDir);
    // Shortens the sync delay so the test's event loop sees the sync quickly.
    server->dayLog().syncDelayMs = 20;
    receive(Ana, QStringLiteral("u/#Ana|segredo|png:0"));
    receive(Ana, QStringLiteral("u/#Ana|segredo|png:1"));
    const QString today = Today + QStringLiteral(".txt");
    // Nothing has touched the file yet, because both lines are still buffered.
    EXPECT_EQ(log.on(today), QStringList());

    // The sync timer writes what waits and syncs it, once for both lines.
    QEventLoop loop;
    const QDeadlineTimer deadline(10'000);
    while (!log.on(today).contains(QStringLiteral("sync")) && !deadline.hasExpired())
        loop.processEvents(QEventLoop::WaitForMoreEvents, 20);
    // One write and one sync cover both buffered lines.
    EXPECT_EQ(log.on(today), QStringList({"write", "sync"}));

    // The day change syncs the day that ends; the end of the program the day that is.
    receive(Ana, QStringLiteral("u/#Ana|segredo|png:2"));
    // One second past midnight, so png:3 starts the next day's file.
    clock.time = QDateTime(QDate(2024, 3, 11), QTime(0, 0, 1));
    receive(Ana, QStringLiteral("u/#Ana|segredo|png:3"));
    // The day change wrote png:2 and synced the old file before switching.
    EXPECT_EQ(log.on(today), QStringList({"write", "sync", "write", "sync"}));
    server->shutdown();
    // The next day's file was created, then written and synced once at shutdown.
    EXPECT_EQ(log.on(Tomorrow + QStringLiteral(".txt")), QStringList({"create", "write", "sync"}));
    // Right after the new file is created, its folder is synced.
    EXPECT_EQ(log.calls.value(log.calls.indexOf("create " + Tomorrow + ".txt") + 1), "syncfolder .")
        << "the new day's file is in its folder once made";
}

TEST_F(DayLogFile, AClockSetBackToADayWithALogAddsToItAndWipesNothing)
{
    const auto line = [](const QString& time, const QString& n) {
        return Ana + QStringLiteral(": ") + time + QStringLiteral(" u/#Ana|******|png:") + n;
    };
    receive(Ana, QStringLiteral("u/#Ana|segredo|png:a"));
    clock.time = QDateTime(QDate(2024, 3, 11), QTime(0, 0, 5));
    receive(Ana, QStringLiteral("u/#Ana|segredo|png:b"));
    // Stepped back across midnight, then forward again.
    clock.time = QDateTime(QDate(2024, 3, 10), QTime(23, 59, 58));
    receive(Ana, QStringLiteral("u/#Ana|segredo|png:c"));
    clock.time = QDateTime(QDate(2024, 3, 11), QTime(0, 0, 6));
    receive(Ana, QStringLiteral("u/#Ana|segredo|png:d"));
    server->shutdown();
    EXPECT_EQ(logLines(Today), QStringList({line("12:00:00", "a"), line("23:59:58", "c")}));
    // Each file keeps its lines in arrival order with their own clock times.
    EXPECT_EQ(logLines(Tomorrow), QStringList({line("00:00:05", "b"), line("00:00:06", "d")}));
}

TEST(DayLogStart, AStartAfterAPowerCutBeginsOnALineOfItsOwnAfterTheTornTail)
{
    ServerFixture f;
    f.game().player({.nick = "Ana", .password = "segredo"}).write();
    // One whole CR LF line, then a line cut short and followed by 365 zero bytes.
    const QByteArray torn = QByteArray("127.0.0.2: 11:59:59 u/#Ana|******|png:inteira\r\n127.0.0.2: 11:5") +
                            QByteArray(365, '\0');
    QFile file(f.server->dayLogPath(Today));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(torn);
    file.close();

    f.start();
    f.receive(Ana, QStringLiteral("u/#Ana|segredo|png:depois"));
    f.server->shutdown();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The torn bytes stay untouched, and a CR LF is added before the new line so it begins on a
    // line of its own.
    EXPECT_EQ(file.readAll(), torn + "\r\n" + Ana.toLatin1() + ": 12:00:00 u/#Ana|******|png:depois\r\n");
}

TEST(DayLogStart, AFullDiskLosesWholeLinesOnlyAndTheOperatorIsToldWhyOnce)
{
    ServerFixture f;
    // Limits the log folder to 256 KiB; the test is skipped where that cannot be set up.
    SmallDisk disk(f.logDir, 256 * 1024);
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    f.game().player({.nick = "Ana", .password = "segredo"}).write();
    f.start();
    f.receive(Ana, QStringLiteral("u/#Ana|segredo|png:antes"));
    // Flushes so this line is on the disk before the disk fills.
    f.server->dayLog().flush();
    ASSERT_TRUE(disk.fill());

    // The log's last block takes some of these lines; the rest are dropped, each one whole.
    for (int i = 0; i < 200; ++i)
        f.receive(Ana, QStringLiteral("u/#Ana|segredo|msg:linha %1").arg(i));
    // Some of the 200 lines fit in the space still free in the file's last block; the writes of
    // the rest fail.
    f.server->dayLog().flush();
    f.receive(Ana, QStringLiteral("u/#Ana|segredo|msg:perdida"));
    f.server->dayLog().flush();
    // The expected error text carries the system's message for a full disk.
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
    // Only one error is reported, despite the many lines that failed.
    EXPECT_EQ(f.sink.errors,
              QStringList{"Não foi possível gravar o log " + f.server->dayLogPath(Today) + ": " + reason});

    disk.free();
    f.receive(Ana, QStringLiteral("u/#Ana|segredo|msg:depois"));
    f.server->shutdown();
    const QStringList lines = LineFile::read(f.server->dayLogPath(Today)).lines;
    ASSERT_GT(lines.size(), 3) << "the log's last block took some lines";
    EXPECT_LT(lines.size(), 200 + 3) << "and not all of them";
    EXPECT_EQ(lines.first(), Ana + ": 12:00:00 u/#Ana|******|png:antes");
    EXPECT_EQ(lines.last(), Ana + ": 12:00:00 u/#Ana|******|msg:depois");
    // The middle lines must read linha 0, linha 1 and so on, with no gap and no partial line.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i], Ana + QStringLiteral(": 12:00:00 u/#Ana|******|msg:linha %1").arg(i - 1));
    // After the disk is freed, the stop report shows no problem.
    EXPECT_TRUE(f.server->stopReport().clean());
}
