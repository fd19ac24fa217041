/*
 * Checks that DecimalNumber::read accepts only an optional sign followed by decimal digits whose
 * value fits in a signed 32-bit integer.
 */
#include "DecimalNumber.h"

#include <QString>

#include <gtest/gtest.h>

TEST(DecimalNumber, ReadsSignedDecimalsWithinThirtyTwoBitsAndNothingElse)
{
    struct Case {
        const char* text;
        std::optional<qint32> value;
    };
    // The lowest value is written -2147483647 - 1 because the literal 2147483648 does not fit in
    // int before the minus applies.
    const Case cases[] = {
        {"0", 0},
        {"007", 7},
        {"+5", 5},
        {"-32768", -32768},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"12a", std::nullopt},
        {"$A", std::nullopt},
        {"+-1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecimalNumber::read(QString::fromLatin1(c.text)), c.value) << c.text;
}
