#include "Clock.h"

#include <gtest/gtest.h>

TEST(SystemClock, TellsTheComputersLocalTime)
{
    const SystemClock clock;
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = clock.now();
    EXPECT_EQ(now.offsetFromUtc(), before.offsetFromUtc());
    EXPECT_LE(before.msecsTo(now), 2000);
    EXPECT_GE(before.msecsTo(now), 0);
    EXPECT_LE(std::abs(QDateTime(before.date(), before.time()).msecsTo(QDateTime(now.date(), now.time()))), 2000);
}

TEST(SystemClock, ReadsTheZoneOnlyWhenTheLocalHourChanges)
{
    // Summer time begins at 02:00 local (01:00 UTC): +1 h before, +2 h from then on. The zone of
    // +5:45 shows that the hour is the local one.
    const qint64 change = QDateTime(QDate(2024, 3, 31), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
    qint64 ms = change - 3 * 60 * 60 * 1000;
    int reads = 0;
    const SystemClock clock([&] { return ms; },
                            [&](qint64 at) {
                                ++reads;
                                return at < change ? 3600 : 7200;
                            });
    struct Step {
        qint64 advanceMs;
        QTime local;
        int reads;
    };
    const Step steps[] = {
        {0, QTime(23, 0), 1},                   // 23:00, the first read
        {59 * 60 * 1000, QTime(23, 59), 1},     // the same hour
        {60 * 1000, QTime(0, 0), 2},            // a new hour, a new day
        {60 * 60 * 1000 - 1, QTime(0, 59, 59, 999), 2},
        {1, QTime(1, 0), 3},
        {60 * 60 * 1000 - 1, QTime(1, 59, 59, 999), 3},
        {1, QTime(3, 0), 4},                    // the change, seen at once
        {-1, QTime(1, 59, 59, 999), 5},         // a clock set back
    };
    for (const Step& step : steps) {
        ms += step.advanceMs;
        const QDateTime now = clock.now();
        EXPECT_EQ(now.time(), step.local) << now.toString().toStdString();
        EXPECT_EQ(reads, step.reads) << now.toString().toStdString();
    }

    ms = change;
    reads = 0;
    const SystemClock kathmandu([&] { return ms; }, [&](qint64) {
        ++reads;
        return 5 * 3600 + 45 * 60;
    });
    EXPECT_EQ(kathmandu.now().time(), QTime(6, 45));
    ms += 14 * 60 * 1000;
    EXPECT_EQ(kathmandu.now().time(), QTime(6, 59));
    ms += 60 * 1000;
    EXPECT_EQ(kathmandu.now().time(), QTime(7, 0));
    EXPECT_EQ(reads, 2);
}
