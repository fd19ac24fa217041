/*
 * Checks DateText's fixed writing of dates and times and its strict reading of day/month/year
 * dates. Reading returns no value, rather than a guess, for anything else.
 */
#include "DateText.h"

#include <gtest/gtest.h>

TEST(DateText, WritesTheFixedFormats)
{
    EXPECT_EQ(DateText::shortDate(QDate(2026, 1, 5)), "05/01/2026");
    EXPECT_EQ(DateText::longTime(QTime(7, 3, 9)), "07:03:09");
    EXPECT_EQ(DateText::dayStamp(QDate(2026, 12, 31)), "31-12-2026");
}

TEST(DateText, ReadsOnlyDayFirstDates)
{
    struct Case {
        const char* text;
        QDate date;
    };
    // Single-digit days and months read, but a leap day in 2027, April 31, ISO order, two-digit
    // years, a trailing space and a plus sign all fail.
    const Case cases[] = {
        {"05/01/2026", QDate(2026, 1, 5)},
        {"5/1/2026", QDate(2026, 1, 5)},
        {"29/02/2028", QDate(2028, 2, 29)},
        {"29/02/2027", QDate()},
        {"31/04/2026", QDate()},
        {"2026-01-05", QDate()},
        {"05/01/26", QDate()},
        {"05/01/2026 ", QDate()},
        {"+5/01/2026", QDate()},
        {"", QDate()},
        {"abc", QDate()},
    };
    for (const Case& c : cases) {
        const auto date = DateText::parseShortDate(QString::fromLatin1(c.text));
        EXPECT_EQ(date.has_value(), c.date.isValid()) << c.text;
        if (date) {
            EXPECT_EQ(*date, c.date) << c.text;
        }
    }
    // A written date reads back to the same date.
    const QDate d(2031, 7, 15);
    EXPECT_EQ(DateText::parseShortDate(DateText::shortDate(d)), d);
}
