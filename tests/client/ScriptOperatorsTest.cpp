/*
 * Tests the operator tables and arithmetic that script commands rely on. assignmentOf and
 * comparisonOf map symbols and words to enums case-sensitively. applyToRegister keeps the low 16
 * bits of a result, applyToAttribute wraps at 32 bits, division truncates toward zero, and a zero
 * divisor throws EventError. ScriptRandom::drawBelow on a default-seeded mt19937 gives a fixed
 * sequence, which the random operators add or subtract.
 */
#include "EventError.h"
#include "ScriptOperators.h"
#include "ScriptRandom.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ScriptOperators;

namespace {

constexpr qint32 Min32 = std::numeric_limits<qint32>::min();
constexpr qint32 Max32 = std::numeric_limits<qint32>::max();

struct Case {
    const char* operation;
    qint32 x;
    qint32 v;
    qint32 expected;
};

}  // namespace

TEST(ScriptOperators, OperatorTextsBySymbolAndWord)
{
    // "Mais" with a capital, "==" and ">" map to None. An unknown assignment leaves the value
    // unchanged.
    const std::pair<const char*, Assignment> assignments[] = {
        {"=", Assignment::Set},
        {"igual", Assignment::Set},
        {"+", Assignment::Add},
        {"mais", Assignment::Add},
        {"-", Assignment::Subtract},
        {"menos", Assignment::Subtract},
        {"*", Assignment::Multiply},
        {"vezes", Assignment::Multiply},
        {"/", Assignment::Divide},
        {"div", Assignment::Divide},
        {"?", Assignment::AddRandom},
        {"+rnd", Assignment::AddRandom},
        {"~", Assignment::SubtractRandom},
        {"-rnd", Assignment::SubtractRandom},
        {"Mais", Assignment::None},
        {"", Assignment::None},
        {"==", Assignment::None},
        {">", Assignment::None},
    };
    for (const auto& [text, assignment] : assignments)
        EXPECT_EQ(assignmentOf(QString::fromLatin1(text)), assignment) << text;

    // ">=" and word forms are not comparisons, and None never holds.
    const std::pair<const char*, Comparison> comparisons[] = {
        {">", Comparison::Greater},   {"=", Comparison::Equal}, {"<", Comparison::Less},
        {"#", Comparison::Different}, {">=", Comparison::None}, {"igual", Comparison::None},
        {"", Comparison::None},
    };
    for (const auto& [text, comparison] : comparisons)
        EXPECT_EQ(comparisonOf(QString::fromLatin1(text)), comparison) << text;
}

TEST(ScriptOperators, RegistersKeepTheirLow16Bits)
{
    std::mt19937 random;
    // Worked examples: 2 * Max32 = 4294967294, whose low 16 bits 0xFFFE give -2. -32768 / -1 =
    // 32768 wraps back to -32768. 0 - Min32 = 2147483648 has low 16 bits 0.
    const Case cases[] = {
        {"=", 5, 70000, 4464},                                                       // 70000 - 65536
        {"+", 32767, 1, -32768}, {"-", -32768, 1, 32767},   {"*", 300, 300, 24464},  // 90000 - 65536
        {"*", 2, Max32, -2},     {"/", -7, 2, -3},                                   // toward zero
        {"/", 7, -2, -3},        {"/", -32768, -1, -32768},  // 32768 does not fit: its low 16 bits
        {"/", 5, Min32, 0},      {"-", 0, Min32, 0},         // 2147483648: low 16 bits 0
        {"xyz", 9, 1, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(applyToRegister(assignmentOf(QString::fromLatin1(c.operation)), qint16(c.x), c.v, random),
                  c.expected)
            << c.x << " " << c.operation << " " << c.v;
    }
}

TEST(ScriptOperators, AttributesWrapAt32Bits)
{
    std::mt19937 random;
    // Min32 / -1 would overflow qint32; it yields Min32 instead of trapping.
    const Case cases[] = {
        {"=", 5, -9, -9},       {"+", Max32, 1, Min32}, {"-", Min32, 1, Max32},  {"*", 65536, 65536, 0},
        {"*", Max32, 2, -2},    {"/", -7, 2, -3},       {"/", Min32, -1, Min32},  // the one quotient that
                                                                                  // would not fit
        {"/", Min32, 1, Min32}, {"/", 9, -1, -9},       {"menos", 10, 3, 7},     {"", 4, 1, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(applyToAttribute(assignmentOf(QString::fromLatin1(c.operation)), c.x, c.v, random),
                  c.expected)
            << c.x << " " << c.operation << " " << c.v;
    }
}

TEST(ScriptOperators, DivisionByZeroIsAnError)
{
    std::mt19937 random;
    // Only the register case checks the error text; the attribute case checks the exception type
    // alone.
    try {
        applyToRegister(Assignment::Divide, 4, 0, random);
        ADD_FAILURE() << "no error";
    } catch (const EventError& error) {
        EXPECT_EQ(error.text(), "Division by zero");
    }
    EXPECT_THROW(applyToAttribute(Assignment::Divide, Min32, 0, random), EventError);
}

TEST(ScriptOperators, ComparisonsAreSigned32Bit)
{
    EXPECT_TRUE(holds(Comparison::Greater, 6, 5));
    EXPECT_FALSE(holds(Comparison::Greater, 5, 5));
    EXPECT_TRUE(holds(Comparison::Less, -1, 0));
    EXPECT_TRUE(holds(Comparison::Equal, Min32, Min32));
    EXPECT_TRUE(holds(Comparison::Different, -1, 1));
    EXPECT_FALSE(holds(Comparison::Different, 3, 3));
    EXPECT_FALSE(holds(Comparison::None, 1, 1));
}

TEST(ScriptRandom, EveryRunOfTheClientDrawsTheSameSequence)
{
    std::mt19937 random;  // as the client makes it at start
    // A default-seeded engine draws 81, 13 and 90 below 100, the same in every run.
    EXPECT_EQ(ScriptRandom::drawBelow(random, 100), 81);
    EXPECT_EQ(ScriptRandom::drawBelow(random, 100), 13);
    EXPECT_EQ(ScriptRandom::drawBelow(random, 100), 90);
}

TEST(ScriptRandom, ABoundOfZeroOrLessDrawsNothing)
{
    std::mt19937 random;
    // A bound of zero or less returns 0 without consuming a draw, which is why 81 is still the
    // first value below 100.
    EXPECT_EQ(ScriptRandom::drawBelow(random, 0), 0);
    EXPECT_EQ(ScriptRandom::drawBelow(random, -5), 0);
    EXPECT_EQ(ScriptRandom::drawBelow(random, 100), 81);  // the engine did not move
    EXPECT_EQ(ScriptRandom::drawBelow(random, 1), 0);
    std::mt19937 wide;
    for (int i = 0; i < 1000; ++i) {
        const qint32 draw = ScriptRandom::drawBelow(wide, Max32);
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, Max32);
    }
}

TEST(ScriptRandom, RandomOperatorsAddAndTakeADraw)
{
    std::mt19937 random;
    // 1 + 81 = 82 and 0 - 13 = -13. The bound -3 adds 0 and consumes nothing, so the last call
    // still gets the third draw, 90.
    EXPECT_EQ(applyToRegister(Assignment::AddRandom, 1, 100, random), 82);
    EXPECT_EQ(applyToAttribute(Assignment::SubtractRandom, 0, 100, random), -13);
    EXPECT_EQ(applyToAttribute(Assignment::AddRandom, 7, -3, random), 7);
    EXPECT_EQ(applyToRegister(Assignment::SubtractRandom, 0, 100, random), -90);
}
