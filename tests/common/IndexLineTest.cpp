/*
 * Checks IndexLine::parse, which reads one index line into a level, its shown text and an optional
 * page, and IndexLine::readIndex, which keeps lines only while the level rule holds. The table
 * shows that blanks and tabs count alike toward the level, that the text is the line without them,
 * and that a page exists once there is a ':'. The page is everything after the first ':',
 * untrimmed and cut to 100 characters.
 */
#include "IndexLine.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

TEST(IndexLine, LevelShownTextAndPage)
{
    // 150 characters, so the row shows the page being cut to its first 100.
    const QString longPage = QString(150, u'p');
    struct Case {
        QString line;
        int level;
        QString text;
        bool hasPage;
        QString page;
    };
    const Case cases[] = {
        {"Capa:0000.htm", 0, "Capa:0000.htm", true, "0000.htm"},
        {"Como começar", 0, "Como começar", false, ""},  // a heading
        {"  Dois brancos:a.htm", 2, "Dois brancos:a.htm", true, "a.htm"},
        {"\t\tTítulo:pagina.htm", 2, "Título:pagina.htm", true, "pagina.htm"},
        {" \tMisto:b.htm", 2, "Misto:b.htm", true, "b.htm"},
        {"Dois pontos::segunda.htm", 0, "Dois pontos::segunda.htm", true, ":segunda.htm"},
        {"Sem página:", 0, "Sem página:", true, ""},
        {"Longa:" + longPage, 0, "Longa:" + longPage, true, longPage.left(100)},
        {"", 0, "", false, ""},
        {"Capa: 0000.htm ", 0, "Capa: 0000.htm ", true, " 0000.htm "},  // taken as it stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const IndexLine entry = IndexLine::parse(c.line);
        EXPECT_EQ(entry.level, c.level);
        EXPECT_EQ(entry.text, c.text);
        EXPECT_EQ(entry.hasPage, c.hasPage);
        EXPECT_EQ(entry.page, c.page);
    }
}

TEST(IndexLine, ReadingStopsAtTheFirstLineThatBreaksTheLevelRule)
{
    struct Case {
        const char* name;
        QStringList lines;
        int taken;
        int brokenLine;
    };
    // The first line must be at level 0, and each line may go at most one level deeper than the
    // one before but any number back up. brokenLine counts from 1 and is 0 when every line is
    // taken.
    const Case cases[] = {
        {"one level at a time, back up at once", {"A", "\tB", "\t\tC", "D", "\tE"}, 5, 0},
        {"two levels deeper", {"A", "\tB", "\t\t\tC", "D"}, 2, 3},
        {"first line indented", {" A", "B"}, 0, 1},
        {"empty file", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IndexLine::Index index = IndexLine::readIndex(c.lines);
        EXPECT_EQ(index.lines.size(), c.taken);
        EXPECT_EQ(index.brokenLine, c.brokenLine);
    }
}
