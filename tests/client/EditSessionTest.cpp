// In-game editing: what opens the editor, the pairing of "txa" with its "sla:", and the save.
#include "InGameFixture.h"

#include "LineFile.h"

namespace {

// Each EditSession signal is recorded as a string, so a test can compare what was shown, saved,
// emptied and left against a plain list.
class Editing : public InGameFixture {
public:
    QStringList saves;   // what the session announced: "show " + a position's text
    QStringList opened;  // caption + ":" + text
    // Counts of editorEmptied and editorLeft signals.
    int emptied = 0;
    int left = 0;

    Editing()
    {
        // The nick that an author line of the form "*ana" must match exactly.
        settings().Nick = "ana";
        EditSession& session = core->editSession();
        QObject::connect(&session, &EditSession::positionSaved,
                         [this](const QString& text) { saves << "show " + text; });
        QObject::connect(&session, &EditSession::objectSaved,
                         [this](Strip strip, int slot, const QString& name) {
                             const QString from = strip == Strip::Player ? "player" : "place";
                             saves << QStringLiteral("object %1 %2 %3").arg(from).arg(slot).arg(name);
                         });
        QObject::connect(
            &session, &EditSession::editorOpened,
            [this](const QString& text, const QString& caption) { opened << caption + ":" + text; });
        QObject::connect(&session, &EditSession::editorEmptied, [this] { ++emptied; });
        QObject::connect(&session, &EditSession::editorLeft, [this] { ++left; });
    }

    EditSession& session() { return core->editSession(); }
    const QString& status() { return core->status().text(); }

    // A ten-line object record whose ninth line is the author and tenth the name; receiveObject
    // always uses author "5".
    static QStringList object(const QString& name, const QString& author)
    {
        return {"chave.bmp", "Uma chave", "ver-chave", "0", "", "", "", "", author, name};
    }
    // The object's record in the first free slot of the player's strip ("obj") or the place's ("obp").
    void receiveObject(const char* code, const QString& name)
    {
        receive(QStringLiteral("u/#") + code + ":" + LineFile::joinLines(object(name, "5")));
    }
    const ObjectStrips& strips() { return core->strips(); }
};

}  // namespace

TEST_F(Editing, AnActionOpensWhenItsAuthorLineLetsThePlayerEditIt)
{
    struct Case {
        QChar level;
        const char* author;
        bool opens;
    };
    // An author "*nick" opens only for that exact nick, whatever the level, so level 0 opens
    // "*ana" while "*anaa" and "*bia" stay shut. A digit author opens when the player's level is
    // at least that digit: 9 and 5 pass for "5", 4 does not. An empty author never opens. Each
    // refusal emits editorEmptied instead.
    const Case cases[] = {
        {u'0', "*ana", true}, {u'9', "*bia", false}, {u'9', "*anaa", false}, {u'5', "5", true},
        {u'9', "5", true},    {u'4', "5", false},    {u'9', "", false},
    };
    for (const Case& c : cases) {
        enterAs(c.level, "**********");
        opened.clear();
        emptied = 0;
        session().requestAction("porta");
        // requestAction keeps the action's name pending until its "txa" arrives.
        EXPECT_EQ(session().PendingEdit(), "porta");
        receive(QStringLiteral("u/#txa:") + QString::fromUtf8(c.author) + "\r\n abrir\r\n");
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0) << c.author << " " << c.level.toLatin1();
        EXPECT_EQ(emptied, c.opens ? 0 : 1) << c.author;
        if (c.opens) {
            EXPECT_EQ(opened[0], QString("Alterar ação:") + QString::fromUtf8(c.author) + "\r\n abrir\r\n");
            EXPECT_EQ(session().EditKind(), EditSession::Action);
            EXPECT_EQ(session().EditName(), "porta");
        }
    }
    // Only the first send is checked: it is the "sla:" of the first request.
    EXPECT_EQ(sentMessages().first(), "sla:porta");
}

// A "txa" opens the editor only when exactly one "sla:" is pending and no editor was opened since.
// This test steps through a late "txa", two pending requests and an object opened in between.
TEST_F(Editing, ATxaThatAnswersNoSingleSlaChangesNothing)
{
    session().requestAction("porta");
    receive("u/#txa:5\r\n abrir\r\n");
    ASSERT_EQ(opened.size(), 1);

    // A late or unasked "txa": the open editor keeps its element and its text.
    receive("u/#txa:5\r\n outra\r\n");
    // Two "sla:" since the last "txa": which one answers is unknown.
    session().requestAction("a");
    session().requestAction("b");
    receive("u/#txa:5\r\n de a\r\n");
    receive("u/#txa:5\r\n de b\r\n");
    // An editor opened after the "sla:".
    session().requestAction("c");
    session().openObject(object("chave", "5"), EditSession::Strip::Player, 2);
    receive("u/#txa:5\r\n de c\r\n");
    // Two openings in all: the first action and the object. None of the later "txa" emptied the
    // editor.
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(emptied, 0);
    EXPECT_EQ(session().EditKind(), EditSession::Object);
    EXPECT_EQ(session().EditName(), "chave");

    // Ctrl+click on an action changes nothing else: the object is still the one saved.
    session().requestAction("d");
    udp.clear();
    session().saveElement("x");
    EXPECT_EQ(sentMessages().first(), "nva:chave|x");
}

TEST_F(Editing, SavingAnActionSendsItsTextAndShowsTheOnlineList)
{
    session().requestAction("porta");
    receive("u/#txa:5\r\n abrir\r\n");
    udp.clear();
    // memoText turns CRLF into LF for the editor, and saveElement turns it back on the wire. An
    // action's save leaves the editor but emits no positionSaved or objectSaved.
    const QString memo = EditSession::memoText("5\r\n abrir\r\n");
    EXPECT_EQ(memo, "5\n abrir\n");
    session().saveElement(memo);
    EXPECT_EQ(sentMessages(), QStringList{"nva:porta|5\r\n abrir\r\n"});
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(saves.isEmpty());
}

TEST_F(Editing, APositionIsSavedUnderTheNameOfThePositionShownAndShownAtOnce)
{
    const QString posic = "torre.jpg\r\n\r\n\r\n5\r\n000 000 100 100 3 2 hall * Ao hall\r\n";
    // Without the shown position's name nothing opens. A text whose fourth line is 6 instead of 5
    // is refused too.
    EXPECT_FALSE(session().openPosition("", posic));  // the position shown is not known
    EXPECT_FALSE(session().openPosition("torre", "torre.jpg\r\n\r\n\r\n6\r\n"));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(session().openPosition("torre", posic));
    EXPECT_EQ(opened, QStringList{"Alterar posição:" + posic});
    udp.clear();
    // The position's save sends "nva:" under its name and announces the saved text, so the new
    // text is shown without waiting for the server.
    session().saveElement(EditSession::memoText(posic) + "nova linha");
    EXPECT_EQ(sentMessages(), QStringList{"nva:torre|" + posic + "nova linha"});
    EXPECT_EQ(saves, QStringList{"show " + posic + "nova linha"});
    EXPECT_EQ(left, 1);
}

TEST_F(Editing, AnObjectIsSavedAndAskedForAgainOnlyFromTheSlotThatStillHoldsIt)
{
    // Three "obj" records fill slots 1 to 3, leaving "chave" in slot 3.
    for (const char* name : {"a", "b", "chave"})
        receiveObject("obj", name);
    ASSERT_EQ(strips().PlayerObjectTable().record(3).name(), "chave");
    ASSERT_TRUE(session().openObject(object("chave", "5"), EditSession::Strip::Player, 3));
    const QString text = "chave.bmp\r\nUma chave\r\nver-chave\r\n0\r\n\r\n\r\n\r\n\r\n5\r\nchave\r\n";
    EXPECT_EQ(opened, QStringList{"Alterar objeto:" + text});
    // An author of another nick is refused; "chave" stays the open element.
    EXPECT_FALSE(session().openObject(object("livro", "*bia"), EditSession::Strip::Player, 1));
    // Saving from the slot that still holds the object sends "nva:" then "obj:" to ask for it
    // again, and frees slot 3 for the answer.
    session().saveElement(EditSession::memoText(text));
    EXPECT_EQ(sentMessages(), QStringList({"nva:chave|" + text, "obj:chave"}));
    EXPECT_EQ(saves, QStringList{"object player 3 chave"});
    EXPECT_FALSE(strips().PlayerObjectTable().filled(3));  // freed for the saved record

    // The slot holds another object by now: it is left alone.
    udp.clear();
    saves.clear();
    // "livro" takes the freed slot 3, so the later save of "chave" sends only "nva:" and leaves
    // the slot alone.
    receiveObject("obj", "livro");
    session().saveElement("x");
    EXPECT_EQ(sentMessages(), QStringList{"nva:chave|x"});
    EXPECT_EQ(strips().PlayerObjectTable().record(3).name(), "livro");

    // Opened from the place strip: the place's objects are asked for again.
    udp.clear();
    saves.clear();
    receiveObject("obp", "lanterna");
    session().openObject(object("lanterna", "5"), EditSession::Strip::Place, 1);
    session().saveElement("y");
    EXPECT_EQ(sentMessages(), QStringList{"nva:lanterna|y"});
    EXPECT_EQ(saves, QStringList{"object place 1 lanterna"});
    EXPECT_FALSE(strips().PlaceObjectTable().filled(1));  // emptied for the objects asked for
    // Three saves, three editorLeft signals.
    EXPECT_EQ(left, 3);
}

TEST_F(Editing, ASaveWithoutTheRightIsRefused)
{
    // Without the right, the save shows the refusal and sends nothing. A refused object keeps the
    // editor open; a refused action leaves it and restarts sound 5.
    enterAs(u'5', "*****-****");  // the game, not the objects
    session().openObject(object("chave", "5"), EditSession::Strip::Player, 1);
    session().saveElement("x");
    EXPECT_EQ(status(), "Você não tem permissão...");
    EXPECT_TRUE(sentMessages().isEmpty());
    EXPECT_EQ(left, 0);  // the editor stays

    enterAs(u'5', "******-***");  // the objects, not the game
    session().requestAction("porta");
    receive("u/#txa:5\r\n abrir\r\n");
    udp.clear();
    session().saveElement("x");
    EXPECT_EQ(status(), "Você não tem permissão...");
    EXPECT_TRUE(sentMessages().isEmpty());
    EXPECT_EQ(left, 1);
    EXPECT_EQ(sounds.calls.last(), "restart 5");
}

TEST_F(Editing, NothingOpenedSendsNothingAndATooLongTextStaysInTheEditor)
{
    session().saveElement("x");
    EXPECT_TRUE(sentMessages().isEmpty());
    EXPECT_EQ(left, 1);

    session().openPosition("torre", "torre.jpg\r\n\r\n\r\n5\r\n");
    // "u/#ana|pw|nva:torre|" is 20 bytes: 2028 fit, 2029 do not; an "é" is one byte.
    session().saveElement(QString(2027, u'x') + "é");
    EXPECT_EQ(sentMessages().size(), 1);
    EXPECT_EQ(udp.sent.back().text.size(), 2048);
    udp.clear();
    saves.clear();
    // The refusal counts bytes on the wire: 20 + 2028 + 2 is 2050, over 2048, while 20 + 2027 + 1
    // made exactly 2048.
    session().saveElement(QString(2028, u'x') + "\n");  // the line break goes out as two bytes
    EXPECT_TRUE(sentMessages().isEmpty());
    EXPECT_EQ(status(), "Mensagem longa demais: não foi enviada!");
    EXPECT_TRUE(saves.isEmpty());
    // Still 2: the too-long text keeps the editor open instead of leaving it.
    EXPECT_EQ(left, 2);
}

TEST_F(Editing, ASaveWorksFromCopiesWhateverIsHandledDuringItsSend)
{
    session().openPosition("torre", "torre.jpg\r\n\r\n\r\n5\r\n");
    session().requestAction("porta");
    // The "txa" delivered in the middle of the send could open the pending action. The save must
    // still report the position it started with, under its name and with its text.
    udp.beforeSend = [this](const QString&) {
        udp.beforeSend = nullptr;
        receive("u/#txa:5\r\n abrir\r\n");
    };
    udp.clear();
    session().saveElement("texto");
    EXPECT_EQ(sentMessages(), QStringList{"nva:torre|texto"});
    EXPECT_EQ(saves, QStringList{"show texto"});
}

TEST(EditText, TheEditorsLinesGoBackAsTheyCame)
{
    // The round trip through memoText and wireText gives back CRLF texts unchanged, including an
    // empty text and a lone line break.
    for (const QString& text : {QString("a\r\nb\r\n"), QString("a\r\n\r\nb"), QString(), QString("\r\n")})
        EXPECT_EQ(EditSession::wireText(EditSession::memoText(text)), text);
}
