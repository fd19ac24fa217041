// The object strips' rules over recorded fakes: the records in their slots, the pictures, the
// double click, the press that drags or opens the editor, and what a drop sends.
#include "SceneFakes.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Builds one ten-line object record through SceneSession::text: the picture is the name plus
// ".bmp", the description "Uma " plus the name, then the action, "0", four empty lines, the author
// and finally the name itself. The tests compare strip contents, editor text and drawing calls
// against these same fields, so record("a") draws "cache/a.bmp" and describes "Uma a".
QString record(const QString& name, const QString& author = QStringLiteral("*ana"),
               const QString& action = QStringLiteral("ver"))
{
    return SceneSession::text(
        {name + ".bmp", "Uma " + name, action, "0", "", "", "", "", author, name});
}

// Each test gets a fresh SceneSession, so the strips, window, link, status, bank and editor fakes
// start empty for every TEST_F.
class Strips : public testing::Test, public SceneSession {};

}  // namespace

TEST_F(Strips, RecordsFillTheFirstFreeSlotsAndASixthIsDropped)
{
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        strips.handleObp({record(name)});
    // Regras holds the text of the last record received even when that record finds no free slot,
    // so it is stored before the slot search.
    EXPECT_EQ(Regras.text(), record("f"));
    // The width grows by 40 for each picture shown: five slots give 200. Both the strips and the
    // window's copy must agree.
    EXPECT_EQ(strips.objPosWidth(), 200);
    EXPECT_EQ(window.objPosWidth, 200);
    // Only five pictures are placed and slots count from 1, so the fifth call names slot 5 with
    // "e.bmp" and nothing is drawn for "f".
    EXPECT_EQ(window.calls.filter("place").size(), 5);
    EXPECT_EQ(window.calls.value(4), "place 5 cache/e.bmp");
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_TRUE(strips.PlaceObjectTable().filled(slot));
    EXPECT_FALSE(strips.PlaceObjectTable().filled(6));
    // Slot numbers outside 1 to 5 report empty rather than failing, on both sides of the range.
    EXPECT_FALSE(strips.PlaceObjectTable().filled(0));

    // The player strip fills separately from the place strip: its first record lands in player
    // slot 1.
    strips.handleObj({record("g")});
    EXPECT_EQ(window.calls.last(), "player 1 cache/g.bmp");
    // Lines past ten are dropped.
    strips.handleObj({record("h") + "onze\r\ndoze\r\n"});
    // The record already ends each of its ten lines with a break, so the appended text makes
    // twelve lines. Only ten are kept in player slot 2, which "h" takes after "g".
    EXPECT_EQ(strips.PlayerObjectTable().record(2).lines().size(), 10);
}

// The fake window refuses to decode "cache/a.bmp", so slot 1 is drawn but fails. The "../b.bmp"
// record gets no draw call at all, yet both still hold their slots.
TEST_F(Strips, APictureThatCannotBeReadKeepsTheSlotAndIsReported)
{
    window.undecodable.insert("cache/a.bmp");
    strips.handleObp({record("a")});
    strips.handleObp({SceneSession::text({"../b.bmp", "Fora", "", "", "", "", "", "", "5", "b"})});
    strips.handleObp({record("c")});
    // Each failure goes to the status line with the "5:" prefix and the picture name as given.
    // Nothing reaches the error list.
    EXPECT_EQ(status.shown, (QStringList{"5:Erro na imagem do objeto: a.bmp", "5:Erro na imagem do objeto: ../b.bmp"}));
    EXPECT_TRUE(strips.PlaceObjectTable().filled(1));
    EXPECT_TRUE(strips.PlaceObjectTable().filled(2));
    // Slot 2 is skipped in the drawing calls, and "c" still goes to slot 3 because slot 2 is held.
    EXPECT_EQ(window.calls, (QStringList{"place 1 cache/a.bmp", "place 3 cache/c.bmp"}));
    // Only "c" was both placed and decoded, so the width is one slot of 40.
    EXPECT_EQ(strips.objPosWidth(), 40);  // widened by the one shown
    EXPECT_TRUE(errors.isEmpty());
}

// showPlayerObjects is the Bx9 handling. With an empty list it only clears the player strip and
// sets StripMode to 1. With a list it also sends "obj:" followed by the list unchanged, and each
// call clears the player strip once.
TEST_F(Strips, Bx9EmptiesThePlayerStripAndAsksForTheObjects)
{
    strips.handleObj({record("a")});
    strips.showPlayerObjects("");
    EXPECT_FALSE(strips.PlayerObjectTable().filled(1));
    EXPECT_EQ(strips.StripMode(), 1);
    EXPECT_TRUE(link.sent.isEmpty());
    strips.showPlayerObjects("espada:corda:");
    EXPECT_EQ(link.sent, QStringList{"obj:espada:corda:"});
    EXPECT_EQ(window.calls.filter("clear player").size(), 2);
}

TEST_F(Strips, ADoubleClickShowsTheDescriptionAndAsksForTheAction)
{
    // Record "b" has an empty action, so its double click must show the description without asking
    // the server for anything.
    strips.handleObj({record("a")});
    strips.handleObj({record("b", "*ana", "")});
    struct Case {
        int x;
        QStringList sent;
        QStringList sounds;
        QString description;
    };
    // At 40 pixels per slot, x=10 is slot 1 ("a"), x=45 is slot 2 ("b") and x=130 is slot 4, which
    // is empty.
    const QList<Case> cases{
        {10, {"exa:ver"}, {"play 8"}, "description Uma a"},
        {45, {}, {"play 8"}, "description Uma b"},  // no action: nothing sent
        {130, {}, {}, {}},                           // a free slot: nothing, not even the sound
    };
    for (const Case& c : cases) {
        // The fixture is shared by the cases, so every recorder is emptied before each hover and
        // click.
        link.sent.clear();
        bank.calls.clear();
        window.calls.clear();
        // hoverSlot reports true only over a filled slot, and here that matches the cases that
        // carry a description.
        EXPECT_EQ(strips.hoverSlot(Strip::Player, c.x), !c.description.isEmpty());
        // useObject plays sound 8, shows the description first on the window, then sends "exa:"
        // plus the action when the action is not empty. An empty slot does none of these.
        strips.useObject(Strip::Player);
        EXPECT_EQ(link.sent, c.sent) << c.x;
        EXPECT_EQ(bank.calls, c.sounds) << c.x;
        EXPECT_EQ(window.calls.value(0), c.description) << c.x;
    }
}

TEST_F(Strips, APressDragsOrOpensTheObjectInTheEditor)
{
    struct Case {
        const char* name;
        int x;
        bool right;
        bool ctrl;
        QString permissions;
        QString author;
        bool drags;
        bool opens;
    };
    // Mask "-----*----" gives the right used here to open objects, "------*---" does not. With the
    // player at level '5', author "*ana" counts as the player's own, "*bia" as another's, and "6"
    // as a higher level. An empty author refuses the edit.
    const QList<Case> cases{
        {"plain", 10, false, false, "-----*----", "*ana", true, false},
        {"right button", 10, true, false, "-----*----", "*ana", false, false},
        {"free slot", 50, false, false, "-----*----", "*ana", false, false},
        {"ctrl without the right", 10, false, true, "------*---", "*ana", true, false},
        {"ctrl, own object", 10, false, true, "-----*----", "*ana", false, true},
        {"ctrl, another's", 10, false, true, "-----*----", "*bia", false, false},
        {"ctrl, a higher level", 10, false, true, "-----*----", "6", false, false},
        {"ctrl, no author line", 10, false, true, "-----*----", "", false, false},
    };
    for (const Case& c : cases) {
        // A new SceneSession for each case keeps one case's editor state and captions from leaking
        // into the next.
        SceneSession s;
        s.player.permissions = c.permissions;
        s.player.level = u'5';
        s.strips.handleObp({record("lanterna", c.author)});
        s.strips.hoverSlot(Strip::Place, c.x);
        // pressObject returns whether a drag starts. A right press or an empty slot (x=50 is slot
        // 2) starts nothing, while Ctrl without the right falls back to a plain drag.
        EXPECT_EQ(s.strips.pressObject(Strip::Place, c.right, c.ctrl), c.drags) << c.name;
        EXPECT_EQ(s.editorCaptions, c.opens ? QStringList{"Alterar objeto"} : QStringList()) << c.name;
        // Opening an object sets EditKind 3 and EditName to the record's last line, not its
        // picture or description.
        EXPECT_EQ(s.editing.EditKind(), c.opens ? 3 : 0) << c.name;
        EXPECT_EQ(s.editing.EditName(), c.opens ? "lanterna" : "") << c.name;
        if (c.opens) {
            // memoText converts the editor text, and splitting it on "\n" leaves one empty item
            // after the final break, which is removed before comparing with the record's ten
            // lines.
            QStringList lines = EditSession::memoText(s.editorText).split(u'\n');
            lines.removeLast();  // each of the ten lines ends in a line break
            EXPECT_EQ(lines, s.strips.PlaceObjectTable().tenLines(1));
        }
    }
}

TEST_F(Strips, TheEditorOpensOnTheTenLinesOfTheRecordWithItsFinalBreakOrWithout)
{
    // Ten lines without a final break. The last line "a" is the object's name, and the author line
    // is "5".
    const QString ten = "a.bmp\r\nUm a\r\n\r\n0\r\n\r\n\r\n\r\n\r\n5\r\na";
    struct Case {
        const char* name;
        QString payload;
        QString opened;
    };
    // The opened text always has at most ten lines. A final bare LF becomes CRLF, a missing final
    // break stays missing, and text after the tenth line is dropped along with its content. Nine
    // lines ending in a break gain an empty tenth line with its own break: ten.chopped(1) removes
    // the "a" and "\r\n" ends that empty line.
    const QList<Case> cases{
        {"ten lines", ten + "\r\n", ten + "\r\n"},
        {"no final break", ten, ten},
        {"a final LF", ten + "\n", ten + "\r\n"},
        {"an eleventh line is dropped", ten + "\r\nmais", ten + "\r\n"},
        {"short: the missing lines empty", "a.bmp\r\nUm a\r\n\r\n0\r\n\r\n\r\n\r\n\r\n5\r\n",
         ten.chopped(1) + "\r\n"},
    };
    for (const Case& c : cases) {
        SceneSession s;
        s.player.permissions = QStringLiteral("-----*----");
        s.player.level = u'5';
        // The payload goes into player slot 1, which x=10 then hovers, and a Ctrl press opens it
        // because the mask and level allow it.
        s.strips.handleObj({c.payload});
        s.strips.hoverSlot(Strip::Player, 10);
        s.strips.pressObject(Strip::Player, false, true);
        EXPECT_EQ(s.editorText, c.opened) << c.name;
    }
}

TEST_F(Strips, ASavedObjectFreesItsPlayerSlotOrRefreshesThePlaceStrip)
{
    player.permissions = QStringLiteral("-----*----");
    player.level = u'5';
    for (const char* name : {"a", "b", "c"})
        strips.handleObj({record(name)});
    // 85 / 40 rounds down to 2, so the press takes the third slot, which holds "c".
    strips.hoverSlot(Strip::Player, 85);  // slot 3
    strips.pressObject(Strip::Player, false, true);
    ASSERT_EQ(editorCaptions, QStringList{"Alterar objeto"});
    // The mouse passes over another slot before the save: the object's own slot is freed.
    strips.hoverSlot(Strip::Player, 5);
    link.sent.clear();
    // The save must act on the slot that was opened, not the one under the mouse now. Slot 3 is
    // freed while slot 1 stays filled, and the second message sent asks for the object again by
    // its name.
    editing.saveElement(EditSession::memoText(editorText));
    EXPECT_EQ(link.sent.value(1), "obj:c");
    EXPECT_TRUE(strips.PlayerObjectTable().filled(1));
    EXPECT_FALSE(strips.PlayerObjectTable().filled(3));
    strips.handleObj({record("c")});
    // The returned record takes the first free slot, which is again slot 3.
    EXPECT_EQ(window.calls.last(), "player 3 cache/c.bmp");

    // One from the place strip: the place strip is asked for again.
    scene.handlePos({SceneSession::text({"hall.jpg", "lanterna:", "", "5"})});
    strips.handleObp({record("lanterna")});
    strips.hoverSlot(Strip::Place, 5);
    strips.pressObject(Strip::Place, false, true);
    link.sent.clear();
    window.calls.clear();
    editing.saveElement(EditSession::memoText(editorText));
    // Saving an object from the place strip asks for the whole place strip again with "obp:" and
    // the position's object list. It clears the place strip but leaves the player strip untouched.
    EXPECT_EQ(link.sent.mid(1), QStringList{"obp:lanterna:"});
    EXPECT_EQ(window.calls, QStringList{"clear place"});
    EXPECT_FALSE(strips.PlaceObjectTable().filled(1));
    EXPECT_TRUE(strips.PlayerObjectTable().filled(1));
}

TEST_F(Strips, ADropTakesOrDropsByWhereItEndsAndWhereItStarted)
{
    using Target = ObjectStrips::DropTarget;
    struct Case {
        Strip from;
        Target target;
        int mode;
        QStringList sent;
    };
    // A drop from the place strip onto WhoIsHere takes the object with "peg:" and its name. A drop
    // from the player strip elsewhere drops it with "slt:", but only in mode 1. Every other
    // pairing, including a drop onto the strip it started from, sends nothing.
    const QList<Case> cases{
        {Strip::Place, Target::WhoIsHere, 0, {"peg:p"}},
        {Strip::Player, Target::WhoIsHere, 1, {}},
        {Strip::Player, Target::Elsewhere, 1, {"slt:j"}},
        {Strip::Player, Target::Elsewhere, 0, {}},  // the position shown again since Bx9
        {Strip::Place, Target::Elsewhere, 1, {}},
        {Strip::Player, Target::PlayerStrip, 1, {}},
        {Strip::Place, Target::PlaceStrip, 1, {}},
    };
    for (const Case& c : cases) {
        // Bx9 showed a player's objects; mode 0: the position's own objects were asked for since.
        strips.showPlayerObjects("");
        if (c.mode == 0)
            strips.showPlaceObjects("");
        else
            strips.ClearPlaceObjects();
        ASSERT_EQ(strips.StripMode(), c.mode);
        strips.handleObp({record("p")});
        strips.handleObj({record("j")});
        // x=0 selects player slot 1, where "j" was just placed.
        strips.hoverSlot(Strip::Player, 0);
        link.sent.clear();
        strips.drop(c.from, c.target);
        EXPECT_EQ(link.sent, c.sent) << int(c.target);
    }
}

TEST(DropTarget, IsTestedStrictlyInOrder)
{
    using Target = ObjectStrips::DropTarget;
    // objs covers x from 14 to 213 and y from 324 to 363. objPos covers x 236 to 315, and imgf
    // covers x 12 to 251 and y 369 to 418.
    const QRect objs(14, 324, 200, 40);
    const QRect objPos(236, 216, 80, 40);
    const QRect imgf(12, 369, 240, 50);
    // The left edge is outside: x=14 in objs and x=12 in imgf give Elsewhere. x=left+width is
    // outside too (214 in objs, 316 in objPos), as is y=369+50=419 below imgf, while (251,418) is
    // the last point inside imgf.
    const QList<std::pair<QPoint, Target>> cases{
        {{15, 325}, Target::PlayerStrip}, {{14, 330}, Target::Elsewhere},  {{214, 330}, Target::Elsewhere},
        {{300, 250}, Target::PlaceStrip}, {{316, 250}, Target::Elsewhere}, {{13, 370}, Target::WhoIsHere},
        {{12, 370}, Target::Elsewhere},   {{100, 419}, Target::Elsewhere}, {{251, 418}, Target::WhoIsHere},
    };
    for (const auto& [point, target] : cases)
        EXPECT_EQ(ObjectStrips::dropTargetAt(point, objs, objPos, imgf), target) << point.x() << "," << point.y();
}
