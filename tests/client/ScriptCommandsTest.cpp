/*
 * Table-driven tests of single script commands. Each Case lists script lines together with the
 * server messages, window calls and move requests they must produce. check runs each case in a
 * fresh ScriptSession set up by prepare, compares the three recordings and requires an empty
 * status line, so no case may end in an error. jumpTest wraps a condition in a jump to label "a",
 * so whether the condition held shows up as which chat lines were recorded.
 */
#include "ScriptSession.h"

#include <gtest/gtest.h>

namespace {

// What a command did: the messages sent, the window's calls and the moves asked for.
struct Case {
    // Command lines start with a blank; the label line ":a" in jumpTest does not.
    QStringList lines;
    QStringList sent;
    QStringList calls;
    QStringList moves;
};

// The player of every case: in "praça", carrying a map and a rope, with attributes 10 to 60 and
// register 7 holding 3; "falta.jpg" cannot be had.
void prepare(ScriptWorldFakes& fakes)
{
    // A command that needs a place and gets none, such as "wave" or "vapara", falls back to this
    // one.
    fakes.player.place = QStringLiteral("praça");
    // The objects are one colon-separated text, and "seobj" does a plain substring search in it,
    // so "orda" matches "corda".
    fakes.player.objects = QStringLiteral("mapa:corda:");
    // Attribute positions 1 to 6 are named energia, força, dinheiro, sorte, defesa and poder. The
    // "att:" message puts one more than the position before the new value, so sorte = 7 sends
    // "att:57".
    fakes.player.attributes = {10, 20, 30, 40, 50, 60};
    // Register 7 starts at 3, so "reg 7 mais 2" sends "atr:7,5". The other registers start at 0.
    fakes.registers.set(7, 3);
    fakes.files.missing = {QStringLiteral("falta.jpg")};
}

// A test that jumps: "pulou" alone when it held, "segue" then "pulou" when it did not.
QStringList jumpTest(const QString& test)
{
    return {test, R"( msg "segue")", ":a", R"( msg "pulou")"};
}
const QStringList Jumped = {"chat pulou"};
const QStringList WentOn = {"chat segue", "chat pulou"};

void check(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        ScriptSession session;
        prepare(session.fakes);
        session.run(c.lines);
        const ScriptWorldFakes& fakes = session.fakes;
        EXPECT_EQ(fakes.link.sent, c.sent) << c.lines.join(" / ").toStdString();
        EXPECT_EQ(fakes.effects.calls, c.calls) << c.lines.join(" / ").toStdString();
        EXPECT_EQ(fakes.mover.moves, c.moves) << c.lines.join(" / ").toStdString();
        // No case may put anything on the status line, so an error raised by any case fails the
        // test.
        EXPECT_EQ(fakes.status.shown, QStringList()) << c.lines.join(" / ").toStdString();
    }
}

}  // namespace

TEST(ScriptCommands, StopAndNothing)
{
    check({
        {{" end", R"( msg "depois")"}, {}, {}, {}},
        {{" fim", R"( msg "depois")"}, {}, {}, {}},
        {{" nop", " link alvo \"dica\"", " nada 1 2", " End"}, {}, {}, {}},
    });
}

TEST(ScriptCommands, MessagesToTheServer)
{
    // With two blanks, "vapara  sala" reads an empty place and falls back to the own place. "chat"
    // and "visor" each send "fc+" and switch the window's layout.
    check({
        {{" wave sino"}, {"wav:sino|praça"}, {}, {}},
        {{" som sino porto"}, {"wav:sino|porto"}, {}, {}},
        {{" vapara"}, {}, {}, {"praça"}},  // the own place: the scene is fetched again
        {{" vapara  sala"}, {}, {}, {"praça"}},
        {{" move porto"}, {}, {}, {"porto"}},
        {{" tela noite"}, {"tla:noite"}, {}, {}},
        {{" chat", " visor"}, {"fc+", "fc+"}, {"ChatLayout", "SceneLayout"}, {}},
    });
}

TEST(ScriptCommands, ChatLinesAndPauses)
{
    // Unquoted msg text loses its first character, so "Olá" becomes "lá". A pause with no number,
    // a negative number or zero records no pause call.
    check({
        {{R"( msg "Ana: oi")", " msg Olá"}, {}, {"chat Ana: oi", "chat lá"}, {}},
        {{" sleep 500", " pausa", " pausa -20", " pausa 0"}, {}, {"pause 500"}, {}},
    });
}

TEST(ScriptCommands, PicturesOnTheScene)
{
    // Extensions are matched in lower case only, and a name holding both ".jpg" and ".bmp" is
    // drawn twice. Bmp coordinates keep their low 16 bits (70000 becomes 4464) while jpeg
    // coordinates keep the full value.
    check({
        {{" fig porta.bmp 10 20"}, {}, {"bmp cache/porta.bmp 10,20"}, {}},
        {{" shape mapa.jpg"}, {}, {"jpeg cache/mapa.jpg 0,0"}, {}},
        {{" fig porta.BMP 10 20", " fig semtipo"}, {}, {}, {}},
        {{" fig ambos.jpg.bmp 3 4"}, {}, {"jpeg cache/ambos.jpg.bmp 3,4", "bmp cache/ambos.jpg.bmp 3,4"}, {}},
        {{" fig longe.bmp 70000 -70000", " fig longe.jpg 70000 -70000"},
         {},
         {"bmp cache/longe.bmp 4464,-4464", "jpeg cache/longe.jpg 70000,-70000"},
         {}},
        // A picture that cannot be had: nothing drawn, not even its coordinates read.
        {{" fig falta.jpg x y", R"( msg "segue")"}, {}, {"chat segue"}, {}},
        {{" fig semtipo x y", R"( msg "segue")"}, {}, {"chat segue"}, {}},
    });
}

TEST(ScriptCommands, TextInTheSceneFont)
{
    // The font starts as MS Sans Serif 8 in black. Only "b", "bold", "i" and "italic" add a style,
    // and styles add up across size commands, so "b" then "i" gives "bi". Size is clamped to 1 to
    // 144, and of "$FF123456" only the low 24 bits "123456" remain.
    check({
        {{R"( txt 1 2 "Olá")"}, {}, {"text 1,2 Olá [MS Sans Serif 8  000000]"}, {}},
        {{" fonte Arial", " size 12 b", " size 12 i", " cor $0000FF", R"( txt 5 5 "Perigo")"},
         {},
         {"text 5,5 Perigo [Arial 12 bi 0000ff]"},
         {}},
        {{" fnt Courier", " corpo 14 negrito itálico", " size 14", " ink $FF123456", R"( txt 0 0 "a")"},
         {},
         {"text 0,0 a [Courier 14  123456]"},
         {}},
        {{" size 12  b", " size 0 bold", R"( txt 0 0 "a")", " size 999 italic", R"( txt 0 0 "b")"},
         {},
         {"text 0,0 a [MS Sans Serif 1 b 000000]", "text 0,0 b [MS Sans Serif 144 bi 000000]"},
         {}},
        {{" size 10 Bold i", R"( txt -3 $10 "c")"}, {}, {"text -3,16 c [MS Sans Serif 10 i 000000]"}, {}},
    });
}

TEST(ScriptCommands, Registers)
{
    // "07" and "$A" are sent as written. Registers change locally before the next line, so "reg 7
    // / 2" gives 1 and the "* -1" that follows gives -1. An index outside 1 to 50 sends nothing.
    // The random cases add 81 and 13 to 0 and take 90 from 0. ">=" is no comparison, so it never
    // holds.
    check({
        {{" reg 7 mais 2"}, {"atr:7,5"}, {}, {}},
        {{" reg 07 = 1"}, {"atr:07,1"}, {}, {}},  // the index as written
        {{" reg $A + 4"}, {"atr:$A,4"}, {}, {}},
        {{" reg 7 soma 1"}, {"atr:7,3"}, {}, {}},  // no operator: sent unchanged
        {{" reg 7 / 2", " reg 7 * -1"}, {"atr:7,1", "atr:7,-1"}, {}, {}},
        {{" reg 0 + 1", " reg 51 + 1", " reg -1 = 5"}, {}, {}, {}},
        // The client's first draws below 100, the same in every run.
        {{" reg 1 ? 100", " reg 2 +rnd 100", " reg 3 ~ 100"}, {"atr:1,81", "atr:2,13", "atr:3,-90"}, {}, {}},
        {jumpTest(" ifreg 7 > 2 a"), {}, Jumped, {}},
        {jumpTest(" sereg 7 = 4 a"), {}, WentOn, {}},
        {jumpTest(" ifreg 7 # 4 a"), {}, Jumped, {}},
        {jumpTest(" ifreg 7 < 3 a"), {}, WentOn, {}},
        {jumpTest(" ifreg 51 = 0 a"), {}, WentOn, {}},  // outside 1 to 50: never holds
        {jumpTest(" ifreg 7 >= 1 a"), {}, WentOn, {}},
    });
}

TEST(ScriptCommands, Attributes)
{
    // An unknown or capitalized attribute name sends nothing and never holds in a test. "mais" is
    // an assignment, not a comparison, so the test using it goes on.
    check({
        {{" energia / 2"}, {"att:25"}, {}, {}},
        {{" atributo energia * 3"}, {"att:230"}, {}, {}},
        {{" atb força xx 1"}, {"att:320"}, {}, {}},
        {{" atributo vida + 1", " atb Energia + 1"}, {}, {}, {}},
        {{" força + 1", " dinheiro - 1", " sorte = 7", " defesa vezes 2", " poder div 3"},
         {"att:321", "att:429", "att:57", "att:6100", "att:720"},
         {},
         {}},
        {{" atb1 + 1", " atb2 + 1", " atb3 + 1", " atb4 + 1", " atb5 + 1", " atb6 + 1"},
         {"att:211", "att:321", "att:431", "att:541", "att:651", "att:761"},
         {},
         {}},
        {jumpTest(" if sorte > 5 a"), {}, Jumped, {}},
        {jumpTest(" se sorte < 5 a"), {}, WentOn, {}},
        {jumpTest(" if vida > 5 a"), {}, WentOn, {}},
        {jumpTest(" if sorte mais 5 a"), {}, WentOn, {}},
    });
}

TEST(ScriptCommands, PlaceAndObjectTests)
{
    // Place names are compared case-sensitively, and so are object names: "Corda" does not match
    // "corda".
    check({
        {jumpTest(" selocal praça a"), {}, Jumped, {}},
        {jumpTest(" ifloc Praça a"), {}, WentOn, {}},
        {jumpTest(" seobj corda a"), {}, Jumped, {}},
        {jumpTest(" ifobj orda a"), {}, Jumped, {}},  // a plain search in the objects text
        {jumpTest(" seobj Corda a"), {}, WentOn, {}},
        {jumpTest(" seobj  a"), {}, WentOn, {}},  // an empty name is never found
        {jumpTest(" goto a"), {}, Jumped, {}},
    });
}

TEST(ScriptCommands, AttributeChangesStayForTheNextTest)
{
    ScriptSession session;
    // "atb4 = 6" sets sorte, and the "if" on the next line sees the new value 6 within the same
    // run.
    session.run({" atb4 = 6", " if sorte > 5 alto", R"( msg "baixo")", " end", ":alto", R"( msg "alto")"});
    EXPECT_EQ(session.fakes.player.attributes[3], 6);
    EXPECT_EQ(session.fakes.effects.calls, QStringList{"chat alto"});
}
