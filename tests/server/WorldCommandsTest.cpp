/*
 * Drives the game server's world commands through GameTest: fetching elements by name, moving
 * between places, dropping and taking objects, the shared registers, Atrib fields, and saving
 * elements with nva. Each fixture writes players, positions, elements and lists in the temporary
 * program folder before begin(), and online() comes after it. Each case calls udp.clear() first so
 * that to() returns only that case's answers. Element contents are compared through elementLines
 * and elementBytes, and player records through record.
 */
#include "GameTestSupport.h"

#include "LineFile.h"

namespace {

// Ana carries "espada:esp:". Bia and Ana stand in hall, which holds "chave:", and Caio stands in
// porto. abrir is listed as an Action.
class World : public GameTest {
protected:
    void SetUp() override
    {
        player("Ana", "5", "hall", "espada:esp:");
        player("Bia", "0", "hall");
        player("Caio", "0", "porto");
        position("hall", "chave:");
        position("porto");
        element("abrir", {"5", " msg aberto"});
        list(ElementKind::Action, {"abrir"});
        begin();
        online({"Ana", "Bia", "Caio"});
    }
};

}  // namespace

TEST_F(World, FetchingElementsByName)
{
    struct Case {
        const char* message;
        QStringList answer;
    };
    // An element is sent with each line ended by CRLF, the last line included.
    const QString abrir = QStringLiteral("5\r\n msg aberto\r\n");
    // sla answers with txa and exa with aco, while tla keeps its own prefix. For a missing name
    // tla answers nothing while the others report the file missing. The registry, a relative path
    // and a day log's name are all refused.
    const Case cases[] = {
        {"sla:abrir", {"txa:" + abrir}},
        {"exa:abrir", {"aco:" + abrir}},
        {"tla:abrir", {"tla:" + abrir}},
        {"exa:ABRIR", {"aco:" + abrir}},  // letter case ignored
        {"sla:nada", {"sys:Arquivo não encontrado!"}},
        {"exa:nada", {"sys:Arquivo não encontrado!"}},
        {"tla:nada", {}},
        {"sla:cadastro", {"sys:Arquivo não encontrado!"}},
        {"sla:..\\cadastro", {"sys:Arquivo não encontrado!"}},
        {"sla:cwd/10-03-2024", {"sys:Arquivo não encontrado!"}},
        {"sla:10-03-2024", {"sys:Arquivo não encontrado!"}},  // a day log's name, though the file is there
        {"exa:", {"sys:Arquivo não encontrado!"}},
    };
    // The day log's file is written under that name, so its refusal cannot come from the file
    // being absent.
    element("10-03-2024", {"10.0.0.1 12:00:00 u/#Ana|******|png:"});
    for (const Case& c : cases) {
        udp.clear();
        say("Bia", QString::fromUtf8(c.message));
        EXPECT_EQ(to("Bia"), c.answer) << c.message;
    }
}

TEST_F(World, ElementTooLargeForADatagramIsNotSent)
{
    // A single line of 2100 characters is more than one datagram may carry here.
    element("grande", {QString(2100, u'x')});
    say("Bia", "sla:grande");
    EXPECT_EQ(to("Bia"), QStringList{"sys:Elemento grande demais para enviar!"});
    // A player can ask for it again and again: the operator reads it on the status line, never
    // in a message box that each request would open anew.
    EXPECT_TRUE(sink.errors.isEmpty());
    ASSERT_EQ(sink.statuses.size(), 1);
    EXPECT_TRUE(sink.statuses[0].contains("grande")) << sink.statuses[0].toStdString();
}

TEST_F(World, MoveSendsThePlaceAndTellsWhoIsThere)
{
    say("Bia", "mov:porto");
    EXPECT_EQ(record("Bia").Sl, "porto");
    const QString porto = LineFile::joinLines(elementLines("porto"));
    // The who list names everyone in porto, Bia included, and goes to each of them.
    EXPECT_EQ(to("Bia"), (QStringList{"mov:" + porto, "who:,Bia|,Caio|..."}));
    EXPECT_EQ(to("Caio"), QStringList{"who:,Bia|,Caio|..."});
    EXPECT_TRUE(to("Ana").isEmpty());  // the place left is not told

    udp.clear();
    say("Bia", "mov:porto");  // already there
    // Moving to the place one is already in sends nothing at all.
    EXPECT_TRUE(udp.sent.empty());

    say("Bia", "mov:lugar nenhum");
    EXPECT_EQ(to("Bia"), QStringList{"sys:Este local não existe!"});
    // A move to a missing element leaves the place unchanged.
    EXPECT_EQ(record("Bia").Sl, "porto");

    udp.clear();
    say("Bia", "mov:abrir");  // any element can be walked into
    EXPECT_EQ(record("Bia").Sl, "abrir");
    EXPECT_EQ(to("Bia").value(0), "mov:5\r\n msg aberto\r\n");
}

TEST_F(World, ObjectRecordsOnePerName)
{
    element("chave", {"chave.bmp", "uma chave"});
    element("mapa", {"mapa.bmp", "um mapa"});
    const QString twenty(20, u'm');
    // A name of 20 letters is added as an element, yet the obp case below gets no answer for it.
    element(twenty, {"x"});
    struct Case {
        QString message;
        QStringList answer;
    };
    // Each name yields its own answer, in order, and a repeated name is answered twice. Empty
    // names and missing elements yield nothing.
    const Case cases[] = {
        {"obj:chave:mapa", {"obj:chave.bmp\r\numa chave\r\n", "obj:mapa.bmp\r\num mapa\r\n"}},
        {"obp:" + twenty + ":nada:mapa:", {"obp:mapa.bmp\r\num mapa\r\n"}},
        {"obp:chave::chave:", {"obp:chave.bmp\r\numa chave\r\n", "obp:chave.bmp\r\numa chave\r\n"}},
        {"obj::", {}},
        {"obj:", {}},
    };
    for (const Case& c : cases) {
        udp.clear();
        say("Bia", c.message);
        EXPECT_EQ(to("Bia"), c.answer) << c.message.toStdString();
    }
}

TEST_F(World, DropAndTakeChangePlaceAndCarrier)
{
    say("Ana", "slt:esp");
    // The entry of the short name goes, the longer name that it begins stays whole.
    EXPECT_EQ(record("Ana").Obj, "espada:");
    const QStringList hall = elementLines("hall");
    EXPECT_EQ(hall.value(1), "chave:esp:");
    const QString pos = "pos:" + LineFile::joinLines(hall);
    const QString narration = "msg::> Ana soltou esp.";
    // The dropper gets the place, the narration and the updated record. Others in the place get
    // the first two, and Caio in porto gets nothing.
    EXPECT_EQ(to("Ana"), (QStringList{pos, narration, "ddj:5!hall|espada:|:----------:0:0:0:0:0:0|..."}));
    EXPECT_EQ(to("Bia"), (QStringList{pos, narration}));
    EXPECT_TRUE(to("Caio").isEmpty());

    udp.clear();
    say("Bia", "peg:chave");
    EXPECT_EQ(record("Bia").Obj, "chave:");
    EXPECT_EQ(elementLines("hall").value(1), "esp:");
    EXPECT_EQ(to("Bia").value(1), "msg::> Bia pegou chave.");

    // Taking a name that begins or ends longer ones lying before it leaves those whole.
    element("hall", {"hall.jpg", "chaveiro:velha-chave:chave:esp:", "", "5"});
    say("Bia", "peg:chave");
    // Only the exact "chave:" entry goes, so "chaveiro:velha-chave:chave:esp:" becomes
    // "chaveiro:velha-chave:esp:". Bia already carried chave, so her list becomes "chave:chave:".
    EXPECT_EQ(elementLines("hall").value(1), "chaveiro:velha-chave:esp:");
    EXPECT_EQ(record("Bia").Obj, "chave:chave:");
}

// An object is taken only where it lies and dropped only by whoever carries it: anything else
// changes nothing and sends nothing, so no object is made out of a name.
TEST_F(World, WhatDoesNotLieHereOrIsNotCarriedStaysWhereItIs)
{
    // porto holds remo, so one case takes from the wrong place rather than from nowhere.
    element("porto", {"porto.jpg", "remo:", "", "5"});
    const struct {
        const char* nick;
        const char* message;
    } cases[] = {
        {"Bia", "peg:fantasma"},  // lies nowhere
        {"Bia", "peg:remo"},      // lies in another place
        {"Bia", "slt:espada"},    // carried by another player
        {"Bia", "slt:chave"},     // lies here, carried by nobody
        {"Ana", "slt:"},          // no name
    };
    for (const auto& c : cases) {
        udp.clear();
        say(c.nick, QString::fromUtf8(c.message));
        EXPECT_TRUE(udp.sent.empty()) << c.message;
        EXPECT_EQ(elementLines("hall").value(1), "chave:") << c.message;
        EXPECT_EQ(elementLines("porto").value(1), "remo:") << c.message;
        EXPECT_EQ(record("Bia").Obj, "") << c.message;
        EXPECT_EQ(record("Ana").Obj, "espada:esp:") << c.message;
    }
}

TEST_F(World, ObjectsNeverGoIntoAnythingButAPosition)
{
    say("Ana", "mov:abrir");
    udp.clear();
    say("Ana", "slt:espada");
    say("Ana", "off:");
    // abrir is an action, not a position, so the drop leaves it unchanged. Ana keeps espada, and
    // off's answer is the only one she gets.
    EXPECT_EQ(elementLines("abrir"), (QStringList{"5", " msg aberto"}));
    EXPECT_EQ(record("Ana").Obj, "espada:esp:");
    EXPECT_EQ(to("Ana"), QStringList{"sys:Desconectado."});
}

TEST_F(World, ObjectNamesThatWouldBreakTheListsAreRefused)
{
    // ':', ',' and '|' separate entries in the stored lists, so a name containing any of them is
    // refused before anything is looked up.
    for (const QString bad : {"a:b", "a,b", "a|b"}) {
        udp.clear();
        say("Bia", "peg:" + bad);
        EXPECT_EQ(to("Bia"), QStringList{"sys:Texto com caractere inválido!"}) << bad.toStdString();
    }
    EXPECT_EQ(record("Bia").Obj, "");
    EXPECT_EQ(elementLines("hall").value(1), "chave:");
}

TEST_F(World, RegistersRelayTheArgumentsAndKeepSixteenBits)
{
    struct Case {
        const char* arguments;
        bool relayed;
        int index;
        int stored;
    };
    // Indexes 1 to 50 are accepted, and the value keeps its low 16 bits as a signed number: 32768
    // stores -32768 (32768 - 65536), -32769 stores 32767, and 65537 stores 1. Index 0 or 51, a
    // blank, a missing or non-numeric value, 4294967296 and a lone index are dropped without a
    // relay.
    const Case cases[] = {
        {"5,32768", true, 5, -32768},
        {"5,-32769", true, 5, 32767},
        {"50,65537", true, 50, 1},
        {"1,-7", true, 1, -7},
        {"+2,+8", true, 2, 8},
        {"0,1", false, 0, 0},
        {"51,1", false, 51, 0},
        {"3,", false, 3, 0},
        {"3,x", false, 3, 0},
        {"3 ,1", false, 3, 0},
        {"3,4294967296", false, 3, 0},
        {"31", false, 31, 0},
    };
    for (const Case& c : cases) {
        udp.clear();
        // Registers are shared by the whole server, so each case starts from zeroed registers.
        server->registers().reset();
        say("Caio", "atr:" + QLatin1String(c.arguments));
        const QStringList expected =
            c.relayed ? QStringList{"atr:" + QLatin1String(c.arguments)} : QStringList{};
        // The relay reaches Ana in hall as well as Caio in porto, so it is not limited to the
        // sender's place.
        EXPECT_EQ(to("Ana"), expected) << c.arguments;
        EXPECT_EQ(to("Caio"), expected) << c.arguments;
        EXPECT_EQ(server->registers().value(c.index), c.stored) << c.arguments;
    }
}

TEST_F(World, AttributeChangesOneFieldOfAtrib)
{
    struct Case {
        const char* before;
        const char* arguments;
        const char* after;
    };
    // The first character picks a ':'-separated field and the rest replaces it. In
    // ":----------:0:0:0:0:0:0", field 0 is empty, field 1 is the dashes and fields 2 to 7 are
    // numbers, so "742" sets field 7 to 42 and adds a closing ":". Fields 0 and 1, a value
    // containing ':' and a field beyond the last one change nothing.
    const Case cases[] = {
        {":----------:0:0:0:0:0:0", "742", ":----------:0:0:0:0:0:42:"},
        {":----------:0:0:0:0:0:42:", "7-1", ":----------:0:0:0:0:0:-1:"},  // one closing ":"
        {":----------:0:0:0:0:0:0", "29", ":----------:9:0:0:0:0:0"},
        {":----------:0:0:0:0:0:0", "5", ":----------:0:0:0::0:0"},
        {":----------:0:0:0:0:0:0", "0foto", ":----------:0:0:0:0:0:0"},
        {":----------:0:0:0:0:0:0", "1**********", ":----------:0:0:0:0:0:0"},
        {":----------:0:0:0:0:0:0", "8x", ":----------:0:0:0:0:0:0"},
        {":----------:0:0:0:0:0:0", "3a:b", ":----------:0:0:0:0:0:0"},
        {":----------:0:0", "5x", ":----------:0:0"},  // fewer than five ":"
        {":----------:0:0", "4x", ":----------:0:0"},
        {":----------:0:0", "3x", ":----------:0:x:"},  // the last field
        {"", "2x", ""},
    };
    const int bia = registry().FindNick("Bia");
    for (const Case& c : cases) {
        registry().setField(bia, Column::Atrib, QLatin1String(c.before));
        udp.clear();
        say("Bia", "att:" + QLatin1String(c.arguments));
        EXPECT_EQ(record("Bia").Atrib, QLatin1String(c.after)) << c.before << " " << c.arguments;
        // An att change is never answered, whether it applied or not.
        EXPECT_TRUE(to("Bia").isEmpty());
    }
    const QString tail = ":" + QString(150, u't');
    registry().setField(bia, Column::Atrib, ":m:1:2" + tail);
    say("Bia", "att:3x");
    // With a 150-character tail, the stored result ":m:1:x:" keeps only the first 100 characters
    // of the old tail.
    EXPECT_EQ(record("Bia").Atrib, ":m:1:x:" + tail.mid(1, 100));
}

namespace {

class Saving : public GameTest {
protected:
    void SetUp() override
    {
        // The last argument is the Atrib mask. Its comments give each player's rights, and Alto
        // has Dono's rights at level 3.
        player("Dono", "5", "hall", "", "-----**---");
        player("Obras", "5", "hall", "", "-----*----");  // objects only
        player("Jogo", "5", "hall", "", "------*---");   // game only
        player("Nada", "9", "hall");
        player("Alto", "3", "hall", "", "-----**---");
        position("hall");
        // The ninth line "*Dono" names porta's author, so only Dono may replace it even among
        // players with the objects right.
        element("porta", {"porta.bmp", "uma porta", "", "0", "", "", "", "", "*Dono", "porta"});
        list(ElementKind::Object, {"porta"});
        element("avulsa", {"4", " msg"});  // in no list: an action
        begin();
        online({"Dono", "Obras", "Jogo", "Nada", "Alto"});
    }

    // Gives the first answer to the nick, or an empty string when none came.
    QString nva(const QString& nick, const QString& arguments)
    {
        udp.clear();
        say(nick, "nva:" + arguments);
        const QStringList answers = to(nick);
        return answers.value(0);
    }
};

}  // namespace

TEST_F(Saving, NewElementIsWrittenWithCrLfBreaks)
{
    // A lone LF or CR becomes CRLF: "linha 1\nlinha 2\rfim" is written as "linha 1\r\nlinha
    // 2\r\nfim". Only the first '|' separates the name, so "|x" stays in the text.
    EXPECT_EQ(nva("Jogo", "nova|linha 1\nlinha 2\rfim|x"), "sys:Ok!");
    EXPECT_EQ(elementBytes("nova"), "linha 1\r\nlinha 2\r\nfim|x");
    EXPECT_EQ(nva("Obras", "outra|5\r\n msg"), "sys:Ok!");
    EXPECT_EQ(elementBytes("outra"), "5\r\n msg");
}

TEST_F(Saving, RightsAndAuthorLinesDecideWhoReplacesWhat)
{
    const QString ok = "sys:Ok!";
    const QString refused = "sys:Você não tem permissão para isso!";
    struct Case {
        const char* nick;
        const char* arguments;
        QString answer;
    };
    // Both a right and the level count: Nada has level 9 but no right, and Alto has the rights but
    // only level 3. Names that are no element or contain a path separator are refused to everyone.
    const Case cases[] = {
        {"Nada", "nova|x", refused},         // level 9 but neither right
        {"Dono", "cadastro|x", refused},     // the registry is no element
        {"Dono", "POSIÇÕES|x", refused},
        {"Dono", "a/b|x", refused},
        {"Obras", "hall|x", refused},        // a position needs the game right
        {"Jogo", "porta|x", refused},        // an object needs the objects right
        {"Alto", "porta|x", refused},        // its author line names another player
        {"Alto", "avulsa|x", refused},       // an action of level 4
        {"Obras", "avulsa|x", refused},
        {"Jogo", "avulsa|4\r\n msg novo", ok},
        {"Dono", "PORTA|porta.bmp", ok},     // found ignoring case, replaced in place
        {"Jogo", "hall|x.jpg\r\n\r\n\r\n5", ok},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nva(c.nick, QString::fromUtf8(c.arguments)), c.answer) << c.nick << " " << c.arguments;

    // PORTA matched porta regardless of letter case, and the existing file was overwritten rather
    // than a new file made under the name as typed.
    EXPECT_EQ(elementBytes("porta"), "porta.bmp");
    EXPECT_FALSE(QFile::exists(programDir + "PORTA.txt"));
    EXPECT_EQ(elementBytes("avulsa"), "4\r\n msg novo");
}

TEST_F(Saving, WithoutSeparatorNothingHappens)
{
    udp.clear();
    say("Dono", "nva:semtexto");
    // Without '|' there is no text, so nothing is answered and no file is created.
    EXPECT_TRUE(udp.sent.empty());
    EXPECT_FALSE(QFile::exists(programDir + "semtexto.txt"));
}
