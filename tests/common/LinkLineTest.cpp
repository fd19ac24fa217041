#include "LinkLine.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace LinkLine;

namespace {

struct Reading {
    const char* line;
    // client fields: left, top, right, bottom, cursor, type, target, picture, hint
    std::array<const char*, FieldCount> client;
    // editor: target and picture
    const char* editorTarget;
    const char* editorPicture;
};

const Reading readings[] = {
    // The template link: seven fields, no picture, no hint.
    {"000 000 010 010 0 1 ir-para", {"000", "000", "010", "010", "0", "1", "ir-para", "", ""}, "ir-para", ""},
    {"120 040 180 090 3 2 praça porta.bmp Para a praça",
     {"120", "040", "180", "090", "3", "2", "praça", "porta.bmp", "Para a praça "}, "praça", "porta.bmp"},
    {"120 040 180 090 3 2 praça * Para a praça",
     {"120", "040", "180", "090", "3", "2", "praça", "*", "Para a praça "}, "praça", "*"},
    // A hint without a picture field: its first word is taken as the picture by both readings.
    {"000 000 010 010 0 2 sala Ir para a sala",
     {"000", "000", "010", "010", "0", "2", "sala", "Ir", "para a sala "}, "sala", "Ir"},
    // Two blanks in a row give an empty piece to the client; the editor counts columns.
    {"000  000 010 010 0 2 sala", {"000", "", "000", "010", "010", "0", "2", "sala", ""}, "", "sala"},
    {"", {"", "", "", "", "", "", "", "", ""}, "", ""},
};

}  // namespace

TEST(LinkLine, BothReadingsOfALine)
{
    for (const Reading& r : readings) {
        const QString line = QString::fromUtf8(r.line);
        const ClientFields fields = splitClient(line);
        for (int f = 0; f < FieldCount; ++f)
            EXPECT_EQ(fields[f], QString::fromUtf8(r.client[f])) << r.line << " field " << f;
        const EditorReading editor = readEditor(line);
        EXPECT_EQ(editor.target, QString::fromUtf8(r.editorTarget)) << r.line;
        EXPECT_EQ(editor.picture, QString::fromUtf8(r.editorPicture)) << r.line;
    }
}

TEST(LinkLine, WellFormedLineGivesTheSameRectangleToTheEditor)
{
    const EditorReading r = readEditor("120 040 180 090 3 2 praça porta.bmp Para a praça");
    ASSERT_TRUE(r.rectangle);
    EXPECT_EQ(r.rectangle->left, 120);
    EXPECT_EQ(r.rectangle->top, 40);
    EXPECT_EQ(r.rectangle->right, 180);
    EXPECT_EQ(r.rectangle->bottom, 90);
    EXPECT_EQ(r.cursorCode, u'3');
    EXPECT_EQ(r.linkType, u'2');
    EXPECT_EQ(r.rest, QString::fromUtf8("3 2 praça porta.bmp Para a praça"));
}

TEST(LinkLine, EditorReadsCursorAndTypeOnlyFromLongEnoughLines)
{
    struct Case {
        const char* line;
        QChar cursor;
        QChar type;
        bool rectangle;
    };
    const Case cases[] = {
        {"000 000 010 010 3 2 a", QChar(u'3'), QChar(u'2'), true},  // 21 characters
        {"000 000 010 010 3 2 ", QChar(), QChar(u'2'), true},        // exactly 20: no cursor code
        {"000 000 010 010 3 2", QChar(), QChar(u'2'), true},         // 19
        {"000 000 010 010 3 ", QChar(), QChar(), true},              // 18: no link type
        {"000 0x0 010 010 3 2 ir", QChar(u'3'), QChar(u'2'), false}, // not a number
        {"000 000 010", QChar(), QChar(), false},                    // bottom missing
        {" 00 000 010 010 0 1 a", QChar(u'0'), QChar(u'1'), false},  // a blank is no digit
    };
    for (const Case& c : cases) {
        const EditorReading r = readEditor(QString::fromLatin1(c.line));
        EXPECT_EQ(r.cursorCode, c.cursor) << c.line;
        EXPECT_EQ(r.linkType, c.type) << c.line;
        EXPECT_EQ(r.rectangle.has_value(), c.rectangle) << c.line;
    }
}

TEST(LinkLine, ClientCutsTheHintAfterAHundredCharacters)
{
    const QString hint(150, u'h');
    const ClientFields fields = splitClient("000 000 010 010 0 2 sala * " + hint);
    EXPECT_EQ(fields[Hint], QString(100, u'h'));
    const ClientFields spaced = splitClient("000 000 010 010 0 2 sala * a b  c");
    EXPECT_EQ(spaced[Hint], "a b  c ");
}

TEST(LinkLine, CoordinateTexts)
{
    EXPECT_EQ(coordinateText(7), "007");
    EXPECT_EQ(coordinateText(45), "045");
    EXPECT_EQ(coordinateText(123), "123");
    EXPECT_EQ(coordinateText(501), "501");
    EXPECT_EQ(coordinateText(0), "000");
}

TEST(LinkLine, RewriteKeepsTheLineFromColumn17)
{
    const QString tail = "3 2 praça porta.bmp " + QString(94, u'x');
    const QString line = "120 040 180 090 " + tail;
    ASSERT_EQ(line.size(), 130);
    const QString rewritten = rewriteCoordinates(line, 491, 0, 10, 10);
    EXPECT_EQ(rewritten, "491 000 501 010 " + tail);
    EXPECT_EQ(rewritten.size(), 130);

    // Column 16 becomes a blank whatever it was; a short line keeps nothing after it.
    EXPECT_EQ(rewriteCoordinates("120 040 180 090X3 2 a", 7, 45, 116, 10), "007 045 123 055 3 2 a");
    EXPECT_EQ(rewriteCoordinates("120 040", 1, 2, 3, 4), "001 002 004 006 ");
}
