/*
 * Tests AuthorLine::permitsEdit, which decides from an author line, a nick and a level character
 * whether editing is allowed. A digit line sets the lowest level admitted, a "*" line names an
 * owner, and the owner comparison reads at most fifty characters of the nick.
 */
#include "AuthorLine.h"

#include <gtest/gtest.h>

TEST(AuthorLine, WhoMayEdit)
{
    struct Case {
        const char* authorLine;
        const char* nick;
        char level;
        bool permitted;
    };
    // A digit line admits its own level and higher ones ("5" admits '5' and '9' but not '4'). A
    // "*name" line admits only that exact nick, and a bare "*" matches an empty nick.
    const Case cases[] = {
        {"5", "ana", '5', true},
        {"5", "ana", '9', true},
        {"5", "ana", '4', false},
        {"0", "ana", '0', true},
        {"*ana", "ana", '0', true},   // the owner, whatever the level
        {"*ana", "Ana", '9', false},  // letter for letter
        {"*ana", "bia", '9', false},
        {"*", "", '0', true},
        {"", "ana", '9', false},      // an empty line lets nobody edit
        {"x", "ana", '9', false},     // above every digit
        {"7 mestres", "ana", '8', true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AuthorLine::permitsEdit(QString::fromLatin1(c.authorLine), QString::fromLatin1(c.nick),
                                          QChar::fromLatin1(c.level)),
                  c.permitted)
            << c.authorLine << " " << c.nick << " " << c.level;
    }
}

TEST(AuthorLine, ComparesAtMostFiftyCharactersOfTheNick)
{
    // The line names an owner of fifty 'n's followed by "extra". The plain fifty-character nick is
    // admitted even at level '0', while the same nick with "extra" appended is refused at '9'.
    const QString fifty(50, u'n');
    EXPECT_TRUE(AuthorLine::permitsEdit("*" + fifty + "extra", fifty, u'0'));
    EXPECT_FALSE(AuthorLine::permitsEdit("*" + fifty + "extra", fifty + "extra", u'9'));
}
