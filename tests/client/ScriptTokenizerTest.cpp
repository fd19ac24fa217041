/*
 * Checks how ScriptTokenizer cuts a script line into its command word and four arguments, how a
 * word finds its command, and how an argument's text becomes a number. The first test walks a
 * table of raw lines, each paired with the word and the four argument texts it must give.
 * argumentsOf flattens a ScriptLine's arguments so that each row compares as one list. The other
 * two tests check that command lookup is exact, and that a number is read, and can fail, only when
 * a method asks for it.
 */
#include "EventError.h"
#include "ScriptCommand.h"
#include "ScriptTokenizer.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* line;
    const char* word;
    QStringList arguments;  // a1 to a4
};

// Keeps the arguments in order, so a1 to a4 land at indexes 0 to 3 of the list.
QStringList argumentsOf(const ScriptLine& line)
{
    QStringList texts;
    for (const ScriptArgument& argument : line.arguments)
        texts << argument.text();
    return texts;
}

}  // namespace

TEST(ScriptTokenizer, CutsTheWordAndFourArgumentsAtSingleBlanks)
{
    // One blank ends each piece, so two blanks give an empty argument. msg quotes a1, txt quotes
    // a3 and link quotes a2, and whatever follows the closing quote is dropped. Anything past a4
    // is ignored.
    const Case cases[] = {
        {" vapara  sala", "vapara", {"", "sala", "", ""}},  // two blanks: an empty a1
        {"   msg \"Olá\"", "msg", {"Olá", "", "", ""}},     // leading blanks skipped
        {" msg Olá", "msg", {"lá", "", "", ""}},            // the first character is taken for the quote
        {" msg \"Guia: bem-vindo\" e mais", "msg", {"Guia: bem-vindo", "", "", ""}},
        {" msg \"sem fim", "msg", {"sem fim", "", "", ""}},
        {" msg", "msg", {"", "", "", ""}},
        {" msg \"", "msg", {"", "", "", ""}},
        {" txt 10 20 \"a b c\"", "txt", {"10", "20", "a b c", ""}},
        {" txt 10 20 \"a\" 7", "txt", {"10", "20", "a", ""}},
        {" link alvo \"dica longa\" x", "link", {"alvo", "dica longa", "", ""}},
        {" reg $A + 1", "reg", {"$A", "+", "1", ""}},
        {" ifreg 1 > 2 fim resto ignorado", "ifreg", {"1", ">", "2", "fim"}},
        {" wave sino ", "wave", {"sino", "", "", ""}},
        {" goto  fim", "goto", {"", "fim", "", ""}},
        {" nop", "nop", {"", "", "", ""}},
        {" ", "", {"", "", "", ""}},
        {" Msg \"x y\"", "Msg", {"\"x", "y\"", "", ""}},  // not the command: nothing is quoted
    };
    for (const Case& c : cases) {
        const ScriptLine line = ScriptTokenizer::tokenize(QString::fromUtf8(c.line));
        EXPECT_EQ(line.word, QString::fromUtf8(c.word)) << c.line;
        EXPECT_EQ(argumentsOf(line), c.arguments) << c.line;
    }
}

TEST(ScriptTokenizer, WordsNameTheirCommandExactly)
{
    const ScriptCommand* end = ScriptCommands::find("end");
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->stops);
    EXPECT_EQ(ScriptTokenizer::tokenize(u" fim").command, end);
    EXPECT_EQ(ScriptTokenizer::tokenize(u" força + 1").command, ScriptCommands::find("atb2"));
    EXPECT_NE(ScriptCommands::find("se"), nullptr);
    // Lookup is case-sensitive and whole-word: neither the unaccented spelling nor a longer word
    // finds a command.
    for (const char* other : {"End", "FIM", "forca", "atb7", "ends", ""})
        EXPECT_EQ(ScriptCommands::find(other), nullptr) << other;
}

TEST(ScriptTokenizer, NumbersReadOnceFailOnlyWhenAsked)
{
    const ScriptLine line = ScriptTokenizer::tokenize(u" reg $A + abc");
    EXPECT_EQ(line.a1().number(), 10);
    EXPECT_EQ(line.a4().numberOr(7), 7);  // empty: the default
    try {
        line.a3().number();
        ADD_FAILURE() << "abc read as a number";
    } catch (const EventError& error) {
        EXPECT_EQ(error.text(), "'abc' não é um número inteiro válido");
    }
    EXPECT_THROW(line.a4().number(), EventError);  // an empty text is no number either
}
