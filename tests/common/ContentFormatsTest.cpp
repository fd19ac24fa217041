/*
 * Checks the line formats of positions, objects, actions, screens and rules text. It covers the
 * templates ElementTemplate writes for a new element, how each record class reads a line list by
 * position, and that the client and editor readings of a link line agree. Short line lists read
 * missing lines as empty instead of failing.
 */
#include "ActionFile.h"
#include "ElementTemplate.h"
#include "LinkLine.h"
#include "ObjectRecord.h"
#include "PositionFile.h"
#include "RulesText.h"
#include "ScreenFile.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

TEST(ContentFormats, NewPositionHasOneHotAreaReadAlikeByBothReadings)
{
    const PositionFile position(ElementTemplate::position("dono"));
    // A new position has three header lines, then its author line, then one link line.
    EXPECT_EQ(position.lines(), (QStringList{"[tela]", "[objetos]", QString::fromUtf8("[ação inicial]"), "*dono",
                                             "000 000 010 010 0 1 ir-para"}));
    EXPECT_EQ(position.authorLine(), "*dono");
    ASSERT_EQ(position.linkLines().size(), 1);

    // The same link line is split into fields by the client and parsed by the editor. Each pair of
    // readings must match, here a 0 to 10 rectangle of action type.
    const QString link = position.linkLines().first();
    const LinkLine::ClientFields client = LinkLine::splitClient(link);
    const LinkLine::EditorReading editor = LinkLine::readEditor(link);
    ASSERT_TRUE(editor.rectangle);
    EXPECT_EQ(client[LinkLine::Left].toInt(), editor.rectangle->left);
    EXPECT_EQ(client[LinkLine::Top].toInt(), editor.rectangle->top);
    EXPECT_EQ(client[LinkLine::Right].toInt(), editor.rectangle->right);
    EXPECT_EQ(client[LinkLine::Bottom].toInt(), editor.rectangle->bottom);
    EXPECT_EQ(editor.rectangle->right, 10);
    EXPECT_EQ(client[LinkLine::CursorCode], QString(editor.cursorCode));
    EXPECT_EQ(client[LinkLine::LinkType], QString(editor.linkType));
    EXPECT_EQ(editor.linkType, LinkLine::ActionLink);
    EXPECT_EQ(client[LinkLine::Target], editor.target);
    EXPECT_EQ(client[LinkLine::Picture], editor.picture);
    EXPECT_TRUE(client[LinkLine::Hint].isEmpty());
}

TEST(ContentFormats, TemplatesOfActionsAndObjects)
{
    EXPECT_EQ(ElementTemplate::action("dono"),
              (QStringList{"*dono", QString::fromUtf8("[Comentário]"), "============================="}));
    // The separator line is 29 '=' characters long.
    EXPECT_EQ(ElementTemplate::action("dono").last().size(), 29);

    const ObjectRecord object(ElementTemplate::object("dono"));
    ASSERT_EQ(object.lines().size(), ObjectRecord::LineCount);
    EXPECT_EQ(object.picture(), "[imagem]");
    EXPECT_EQ(object.line(ObjectRecord::Counter), "0");
    EXPECT_EQ(object.authorLine(), "*dono");
    EXPECT_EQ(object.name(), "[nome]");
    EXPECT_EQ(ElementTemplate::forKind(ElementKind::Object, "dono"), object.lines());
    // AddedLink differs from the position template's link only in its sixth field, 2 instead of 1.
    EXPECT_EQ(ElementTemplate::AddedLink, QLatin1String("000 000 010 010 0 2 ir-para"));
}

TEST(ContentFormats, ShortFilesReadMissingLinesAsEmpty)
{
    // With two lines, the second counts as the objects line, but the author line and links read
    // empty and the file is not complete.
    const PositionFile position(QStringList{"fundo.jpg", "espada:"});
    EXPECT_FALSE(position.isComplete());
    EXPECT_TRUE(position.hasObjectsLine());
    EXPECT_EQ(position.objects(), "espada:");
    EXPECT_EQ(position.authorLine(), "");
    EXPECT_TRUE(position.linkLines().isEmpty());
    EXPECT_FALSE(PositionFile(QStringList{"fundo.jpg"}).hasObjectsLine());

    const ObjectRecord object(QStringList{"a.bmp", "uma espada"});
    EXPECT_EQ(object.name(), "");
    EXPECT_EQ(object.authorLine(), "");

    EXPECT_FALSE(ScreenFile(QStringList{}).hasPicture());
    EXPECT_EQ(ScreenFile(QStringList{"noite.jpg", "x"}).picture(), "noite.jpg");
}

TEST(ContentFormats, ActionLineKinds)
{
    struct Case {
        const char* line;
        ActionFile::LineKind kind;
    };
    // A leading space marks a script line, '#' a broadcast whose body drops the '#', and ':' a
    // label. Any other non-empty line, author and level lines included, is a comment.
    const Case cases[] = {
        {" msg Olá", ActionFile::LineKind::Script},     {"#msg Todos", ActionFile::LineKind::Broadcast},
        {":inicio", ActionFile::LineKind::Label},        {"", ActionFile::LineKind::Empty},
        {"*dono", ActionFile::LineKind::Comment},        {"5", ActionFile::LineKind::Comment},
        {"[Comentário]", ActionFile::LineKind::Comment},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionFile::kindOf(QString::fromUtf8(c.line)), c.kind) << c.line;
    EXPECT_EQ(ActionFile::body("#msg Todos"), "msg Todos");
    EXPECT_EQ(ActionFile(QStringList{"*dono", " msg"}).authorLine(), "*dono");
}

TEST(ContentFormats, RulesHeader)
{
    // A first line of "1", alone or followed by more words, switches to the chat layout, while an
    // empty line or "0" does not. Two lines make the text complete, and the rules are the lines
    // after the first.
    EXPECT_TRUE(RulesText(QStringList{"1", "Bem-vindo"}).switchesToChatLayout());
    EXPECT_TRUE(RulesText(QStringList{"1 chat", "Bem-vindo"}).switchesToChatLayout());
    EXPECT_FALSE(RulesText(QStringList{"", "Bem-vindo"}).switchesToChatLayout());
    EXPECT_FALSE(RulesText(QStringList{"0", "Bem-vindo"}).switchesToChatLayout());
    EXPECT_TRUE(RulesText(QStringList{"", "Bem-vindo"}).isComplete());
    EXPECT_FALSE(RulesText(QStringList{"1"}).isComplete());
    EXPECT_EQ(RulesText(QStringList{"1", "a", "b"}).rules(), (QStringList{"a", "b"}));
}
