/*
 * Checks how the client reads integers from text. readInteger and readDecimal return an empty
 * optional when the text is not a number, while integer and decimal throw EventError for the same
 * texts. readInteger also takes the hexadecimal forms with $, x, X, 0x or 0X and reads them as 32
 * bits, so $FFFFFFFF gives -1 and $80000000 gives the lowest qint32. readDecimal refuses every
 * hexadecimal form.
 */
#include "IntegerText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct IntegerCase {
    const char* text;
    std::optional<qint32> integer;  // the script's reading, hexadecimal forms included
    // Decimal reading only, so every hexadecimal form expects None here.
    std::optional<qint32> decimal;
};

constexpr std::optional<qint32> None = std::nullopt;

// Decimal texts must fit qint32: 2147483647 is read, 2147483648 is None. Hexadecimal texts allow
// eight significant digits, with leading zeros not counted. A sign before or after the marker,
// blanks, and digits of other scripts are all refused.
const IntegerCase IntegerCases[] = {
    {"0", 0, 0},
    {"42", 42, 42},
    {"+42", 42, 42},
    {"-42", -42, -42},
    {"007", 7, 7},
    {"-0", 0, 0},
    {"2147483647", 2147483647, 2147483647},
    {"-2147483648", qint32(-2147483647 - 1), qint32(-2147483647 - 1)},
    {"2147483648", None, None},
    {"-2147483649", None, None},
    {"99999999999999999999", None, None},
    {"000000000000000000012", 12, 12},
    {"$A", 10, None},
    {"$ff", 255, None},
    {"x1F", 31, None},
    {"X1f", 31, None},
    {"0x10", 16, None},
    {"0X10", 16, None},
    {"$FFFFFFFF", -1, None},
    {"$80000000", qint32(-2147483647 - 1), None},
    {"$000000001", 1, None},  // leading zeros beyond eight digits
    {"$100000000", None, None},
    {"-$1", None, None},
    {"+$1", None, None},
    {"$-1", None, None},
    {"$", None, None},
    {"0x", None, None},
    {"$G", None, None},
    {"", None, None},
    {"-", None, None},
    {"+", None, None},
    {" 1", None, None},
    {"1 ", None, None},
    {"1.5", None, None},
    {"abc", None, None},
    {"١٢", None, None},  // digits of another script are not digits
};

}  // namespace

TEST(IntegerText, ReadsDecimalsAndTheScriptsHexadecimalForms)
{
    for (const IntegerCase& c : IntegerCases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(IntegerText::readInteger(text), c.integer) << c.text;
        EXPECT_EQ(IntegerText::readDecimal(text), c.decimal) << c.text;
    }
}

TEST(IntegerText, NoNumberIsOneErrorForTheWholeClient)
{
    EXPECT_EQ(IntegerText::integer(u"$1F"), 31);
    EXPECT_EQ(IntegerText::decimal(u"-12"), -12);
    for (const QString& text : {QStringLiteral("abc"), QString(), QStringLiteral("$")}) {
        try {
            IntegerText::integer(text);
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const EventError& error) {
            // The message quotes the text as given, so an empty text shows two quote marks with
            // nothing between them.
            EXPECT_EQ(error.text(), "'" + text + "' não é um número inteiro válido");
        }
    }
    // decimal refuses the $ form that integer accepted above.
    EXPECT_THROW(IntegerText::decimal(u"$1"), EventError);
}
