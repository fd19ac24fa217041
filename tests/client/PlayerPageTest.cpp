// The player page: its opening, the server's "inf", "lsj" and "ttj", the permission toggles and
// the administration buttons with their checks.
#include "InGameFixture.h"

#include <QTimer>

namespace {

// Test fixture over InGameFixture. The accessors reach the page, administration, fields and status
// text kept by the running core.
class Page : public InGameFixture {
public:
    PlayerDetails& details() { return core->playerDetails(); }
    PlayerAdministration& admin() { return core->administration(); }
    PlayerPageFields& fields() { return details().fields(); }
    const QString& status() { return core->status().text(); }

    // The page opened on nick with its fields as an "inf" from the server fills them.
    void viewing(const QString& nick)
    {
        fields().nick = nick;
        receive("u/#inf:5!sala|chave:|f:-----*----:1:2:3:4:5:6|******");
        core->status().showText(QString());
        udp.clear();
        sounds.calls.clear();
    }
};

}  // namespace

TEST_F(Page, OpeningReportsTheAbsenceThenAsksForThePickedPlayer)
{
    int opened = 0;
    QObject::connect(&details(), &PlayerDetails::pageOpened, [&] { ++opened; });
    fields().photo = "velha";
    // pickPlayer empties every field but the nick, resets the viewed mask to ten "-", plays sound
    // 8 and emits pageOpened. While connected it sends "fc-" and then "inf:" with the nick.
    details().pickPlayer("ana");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(details().pickedNick(), "ana");
    EXPECT_EQ(sentMessages(), QStringList({"fc-", "inf:ana"}));
    EXPECT_EQ(sounds.calls, QStringList{"play 8"});
    PlayerPageFields expected;
    expected.nick = "ana";
    EXPECT_EQ(fields(), expected);
    EXPECT_EQ(details().ViewedMask(), "----------");

    // Label10 still "Jogador", or emptied by a click below the online list: nothing is asked.
    for (const QString& label : {QString("Jogador"), QString()}) {
        udp.clear();
        details().pickPlayer(label);
        EXPECT_EQ(sentMessages(), QStringList{"fc-"});
        EXPECT_EQ(fields().nick, "");
    }
    // Not connected: no "fc-".
    core->connection().connectOrDisconnect();
    udp.clear();
    details().pickPlayer("bia");
    EXPECT_EQ(sentMessages(), QStringList{"inf:bia"});
}

TEST_F(Page, AnInfFillsTheFieldsTheMaskAndThePhoto)
{
    struct Case {
        const char* payload;
        PlayerPageFields fields;
        const char* mask;
    };
    // The payload reads as level, one condition character and the place, then "|" objects, "|"
    // photo with the mask and six numbers separated by ":", then "|" password. In the first case
    // that gives level "3", condition "-", place "torre", photo "ana" and password "segredo".
    const Case cases[] = {
        // From a level "9" asker the real password, else asterisks.
        {"3-torre|chave:livro:|ana:*---------:10:20:30:40:50:60|segredo",
         {"", "segredo", "chave:livro:", "3", "torre", "-", "ana", "10", "20", "30", "40", "50", "60"},
         "*---------"},
        {"0!hall||:-*--------:5:0:0:0:0:1|******",
         {"", "******", "", "0", "hall", "!", "", "5", "0", "0", "0", "0", "1"},
         "-*--------"},
        // A short mask is filled with rights withheld; missing separators leave the rest empty.
        {"7?cais|x:|:**", {"", "", "x:", "7", "cais", "?", "", "", "", "", "", "", ""}, "**--------"},
        {"9", {"", "", "", "9", "", "", "", "", "", "", "", "", ""}, "----------"},
    };
    for (const Case& c : cases) {
        receive(QStringLiteral("u/#inf:") + QString::fromUtf8(c.payload));
        EXPECT_EQ(fields(), c.fields) << c.payload;
        EXPECT_EQ(details().ViewedMask(), c.mask) << c.payload;
        // Every "inf", however short, sets the same status text.
        EXPECT_EQ(status(), "Dados atuais do jogador");
    }
    // The password is cut at 50 characters.
    receive("u/#inf:0!a|b|c|" + QString(60, u'p'));
    EXPECT_EQ(fields().password, QString(50, u'p'));
}

TEST_F(Page, ThePhotoIsShownWhenItCanBeHadAndLeftAsItWasOtherwise)
{
    QStringList photos;
    QObject::connect(&details(), &PlayerDetails::photoShown, [&](const QString& path) { photos << path; });
    // Only "ana.jpg" is served. An empty photo name and the unreachable "sumida" emit no
    // photoShown, so the earlier photo stays as it was.
    web.route("/farol/ana.jpg", {200, "jpeg"});
    receive("u/#inf:0!hall||ana:----------:0:0:0:0:0:0|******");
    EXPECT_EQ(photos, QStringList{cacheFolder() + "ana.jpg"});
    receive("u/#inf:0!hall||:----------:0:0:0:0:0:0|******");
    receive("u/#inf:0!hall||sumida:----------:0:0:0:0:0:0|******");
    EXPECT_EQ(photos.size(), 1);
}

TEST_F(Page, OnlyTheNewestViewingGoesOnAfterAPhotoDownload)
{
    QStringList photos;
    QObject::connect(&details(), &PlayerDetails::photoShown, [&](const QString& path) { photos << path; });
    int focused = 0;
    QObject::connect(&details(), &PlayerDetails::chatInputFocused, [&] { ++focused; });
    int objects = 0;
    details().setPageShown([] { return true; });
    details().setShowPlayerObjects([&] { ++objects; });
    // "lenta.jpg" arrives slowly while "rapida.jpg" is already in the cache. The second "inf",
    // fired 30 ms later during the slow download, is the newest viewing. Only it shows its photo,
    // shows the player objects and focuses the chat input, once each.
    web.route("/farol/lenta.jpg", {200, QByteArray(4000, 'x'), 500, 20});
    cached("rapida.jpg", "jpeg");
    QTimer::singleShot(30, [this] { receive("u/#inf:0!hall||rapida:----------:0:0:0:0:0:0|******"); });
    receive("u/#inf:1!cais||lenta:----------:0:0:0:0:0:0|******");
    EXPECT_EQ(photos, QStringList{cacheFolder() + "rapida.jpg"});
    EXPECT_EQ(fields().photo, "rapida");
    EXPECT_EQ(objects, 1);
    EXPECT_EQ(focused, 1);

    // A page opening during the download: the older "inf" shows no status.
    QTimer::singleShot(30, [this] { details().openPage(); });
    QFile::remove(cacheFolder() + "lenta.jpg");
    receive("u/#inf:1!cais||lenta:----------:0:0:0:0:0:0|******");
    EXPECT_EQ(photos.size(), 1);
    EXPECT_NE(status(), "Dados atuais do jogador");
    EXPECT_EQ(objects, 1);
}

TEST_F(Page, OnlyTheMainMasterTogglesPermissions)
{
    // Level '8' is a master but not the main one, so the toggle is refused. The status explains
    // why, the mask stays as the "inf" gave it, and sound 5 restarts.
    enterAs(u'8', "**********");
    viewing("ana");
    details().togglePermission(3);
    EXPECT_EQ(status(), "Só o mestre pode dar permissão");
    EXPECT_EQ(details().ViewedMask(), "-----*----");
    EXPECT_EQ(sounds.calls, QStringList({"play 8", "restart 5"}));

    enterAs(u'9', "**********");
    // For level '9' each toggle flips the mark at that zero-based index between "-" and "*". Index
    // 3 goes on and then off again, and index 9 marks the last character.
    details().togglePermission(3);
    EXPECT_EQ(details().ViewedMask(), "---*-*----");
    details().togglePermission(3);
    EXPECT_EQ(details().ViewedMask(), "-----*----");
    details().togglePermission(9);
    EXPECT_EQ(details().ViewedMask(), "-----*---*");
}

TEST_F(Page, TheAdministrationButtonsCheckInOrderThenSend)
{
    struct Case {
        const char* what;
        QChar level;
        const char* nick;
        void (PlayerAdministration::*click)();
        const char* status;  // after the click
        QStringList sent;
    };
    using A = PlayerAdministration;
    // The checks run in order: level first, then the nick, and for create the password. For alter,
    // level 6 is refused and 7 allowed. Suspend and current data send nothing without a nick yet
    // show no status. Both lists are asked for at any level.
    const Case cases[] = {
        {"create, not the main master",
         u'8',
         "novo",
         &A::createPlayer,
         "Só o mestre pode criar um jogador",
         {}},
        {"create without a nick", u'9', "", &A::createPlayer, "Defina um nick...", {}},
        {"create", u'9', "novo", &A::createPlayer, "", {"crj:novo|******"}},
        {"remove, not the main master",
         u'7',
         "ana",
         &A::removePlayer,
         "Só o mestre pode remover um jogador",
         {}},
        {"remove without a nick", u'9', "", &A::removePlayer, "Selecione um jogador", {}},
        {"remove", u'9', "ana", &A::removePlayer, "", {"del:ana"}},
        {"suspend without a nick", u'0', "", &A::suspendOrReinstate, "", {}},
        {"suspend", u'0', "ana", &A::suspendOrReinstate, "", {"spr:ana"}},
        {"alter, no master", u'6', "ana", &A::savePlayer, "Você não pode fazer isso", {}},
        {"alter without a nick", u'7', "", &A::savePlayer, "Selecione um jogador...", {}},
        {"alter",
         u'7',
         "ana",
         &A::savePlayer,
         "Alterações enviadas",
         {"alt:ana|5!sala|chave:|f:-----*----:1:2:3:4:5:6|"}},
        {"current data without a nick", u'0', "", &A::askCurrentData, "", {}},
        {"current data", u'0', "ana", &A::askCurrentData, "", {"inf:ana"}},
        {"registered players",
         u'0',
         "",
         &A::askRegisteredPlayers,
         "Lista de jogadores solicitada!",
         {"lsj:"}},
        {"masters", u'0', "", &A::askMasters, "Lista de mestres solicitada!", {"lsm:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterAs(c.level, "----------");
        viewing(c.nick);
        (admin().*c.click)();
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(sentMessages(), c.sent);
        // When a status is shown and nothing is sent, the only sound is restart 5.
        if (*c.status && c.sent.isEmpty()) {
            EXPECT_EQ(sounds.calls, QStringList{"restart 5"});
        }
    }
    // A password is needed to create a player.
    viewing("novo");
    // The nick "novo" and the asterisk password from the "inf" would let creation through. The
    // password is cleared after enterAs so the third check is the one that stops it.
    enterAs(u'9', "----------");
    fields().password.clear();
    admin().createPlayer();
    EXPECT_EQ(status(), "Defina uma senha...");
    EXPECT_TRUE(sentMessages().isEmpty());
}

TEST_F(Page, AlterComparesTheLevelsAsTextsAndSendsTheFieldsUnchanged)
{
    enterAs(u'8', "----------");
    // Levels compare as text against the asker's '8': "9" and "8a" both sort after "8" and are
    // refused.
    for (const char* level : {"9", "8a"}) {
        viewing("ana");
        fields().level = QString::fromUtf8(level);
        admin().savePlayer();
        EXPECT_EQ(status(), "Seu nível é insuficiente") << level;
        EXPECT_TRUE(sentMessages().isEmpty());
    }
    viewing("ana");
    // An empty level sorts before "8", so it passes and is sent empty, right before the "!"
    // condition.
    fields().level = "";
    admin().savePlayer();
    EXPECT_EQ(sentMessages(), QStringList{"alt:ana|!sala|chave:|f:-----*----:1:2:3:4:5:6|"});

    // The mask as toggled by the main master: the mark of position 6 sent in position 6.
    enterAs(u'9', "----------");
    viewing("ana");
    // Index 5 removes the existing mark and index 0 adds one, so the mask sent becomes
    // "*---------".
    details().togglePermission(5);
    details().togglePermission(0);
    admin().savePlayer();
    EXPECT_EQ(sentMessages(), QStringList{"alt:ana|5!sala|chave:|f:*---------:1:2:3:4:5:6|"});
}

TEST_F(Page, TextsThatWouldMoveTheServersFieldsAreRefused)
{
    enterAs(u'9', "----------");
    struct Case {
        QString PlayerPageFields::*field;
        const char* text;
        void (PlayerAdministration::*click)();
    };
    using F = PlayerPageFields;
    using A = PlayerAdministration;
    // A "|" is refused in any field of either message. A ":" is refused in the photo and in the
    // three numbers, where it would split the colon-separated part. Each case sets the password to
    // "senha" so creation reaches the text check.
    const Case cases[] = {
        {&F::nick, "a|b", &A::createPlayer},  {&F::password, "s|t", &A::createPlayer},
        {&F::nick, "a|b", &A::savePlayer},    {&F::level, "0|", &A::savePlayer},
        {&F::place, "sa|la", &A::savePlayer}, {&F::condition, "|", &A::savePlayer},
        {&F::photo, "f|", &A::savePlayer},    {&F::photo, "f:g", &A::savePlayer},
        {&F::energia, "1:2", &A::savePlayer}, {&F::poder, "6|", &A::savePlayer},
        {&F::dinheiro, "3:", &A::savePlayer},
    };
    for (const Case& c : cases) {
        viewing("ana");
        fields().password = "senha";
        fields().*c.field = QString::fromUtf8(c.text);
        (admin().*c.click)();
        EXPECT_EQ(status(), "Texto com caractere inválido!") << c.text;
        EXPECT_TRUE(sentMessages().isEmpty()) << c.text;
    }
    // A ":" in the place or the password moves nothing.
    viewing("ana");
    fields().place = "sa:la";
    admin().savePlayer();
    // A ":" in the place stays unchanged in the "alt:" text.
    EXPECT_EQ(sentMessages(), QStringList{"alt:ana|5!sa:la|chave:|f:-----*----:1:2:3:4:5:6|"});
}

TEST_F(Page, TheServersListsReplaceThePersonalListAndTheTotalIsShown)
{
    LineList& jogadores = core->lists().Jogadores;
    jogadores.setLines({"a", "b", "c", "d", "e"});
    // An empty "lsj" leaves the five lines as they were.
    receive("u/#lsj:");
    EXPECT_EQ(jogadores.lines().size(), 5);
    receive("u/#lsj:ana\r\nbia\r\ncaio\r\n");
    EXPECT_EQ(jogadores.lines(), QStringList({"ana", "bia", "caio"}));
    // A non-empty list replaces every line, and Regras keeps the raw text with its line breaks.
    EXPECT_EQ(core->regras().text(), "ana\r\nbia\r\ncaio\r\n");

    receive("u/#ttj:42");
    EXPECT_EQ(details().TotalJog(), "42");
    // An empty "ttj" leaves the total at its previous "42".
    receive("u/#ttj:");
    EXPECT_EQ(details().TotalJog(), "42");

    fields().nick = "dan";
    details().addNickToJogadores();
    // Adding does not check for duplicates, so the nick appears twice.
    details().addNickToJogadores();
    EXPECT_EQ(jogadores.lines(), QStringList({"ana", "bia", "caio", "dan", "dan"}));

    // Picking from the list sets both the field and the picked nick, and it sends only the "inf:"
    // request.
    details().pickListedPlayer("bia");
    EXPECT_EQ(fields().nick, "bia");
    EXPECT_EQ(details().pickedNick(), "bia");
    EXPECT_EQ(sentMessages(), QStringList{"inf:bia"});
}

TEST_F(Page, ANickWithALineBreakIsNotAddedToTheRegisteredPlayers)
{
    LineList& jogadores = core->lists().Jogadores;
    jogadores.setLines({"ana"});
    // The server's list may name anyone: picked there, the nick comes to the page's field.
    receive("u/#lst:00bia\r\ncaio|");
    details().pickPlayer(core->onlineList().nickOnLine(0));
    ASSERT_EQ(fields().nick, "bia\r\ncaio");
    // A CRLF, a lone LF or a lone CR each make the nick refused. The list stays unchanged and the
    // status says why.
    for (const QString& nick : {QString("bia\r\ncaio"), QString("bia\ncaio"), QString("bia\r")}) {
        fields().nick = nick;
        details().addNickToJogadores();
        EXPECT_EQ(jogadores.lines(), QStringList{"ana"});
        EXPECT_EQ(status(), "Nick recusado: quebra de linha");
    }
}
