// The scene's rules over recorded fakes: positions and screens with their pictures, the hit test,
// the clicks and the edit hand-over, the name of the position shown, and the jobs one at a time.
#include "SceneFakes.h"

#include "EventError.h"
#include "LineFile.h"
#include "QtPrinters.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// The shared position has four header lines: background, object list, action and author. They are
// followed by link lines read as x1 y1 x2 y2 cursor kind target picture hint. The third link has
// non-numeric cursor and kind fields and the picture "*", and the fourth has only seven fields.
const QString Hall = SceneSession::text({"hall.jpg", "chave:", "boas-vindas", "*ana",
                                         "010 010 100 100 3 2 jardim porta.bmp Para o jardim",
                                         "050 050 150 150 5 1 sino sino.jpg Tocar o sino",
                                         "200 200 300 300 x y alvo * Estranho", "300 010 400 050 0 1 nada"});

class Scene : public testing::Test, public SceneSession {
public:
    // Waits, with events flowing, until the condition holds (at most two seconds).
    static bool eventually(const std::function<bool()>& condition)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
};

}  // namespace

TEST_F(Scene, APositionShowsItsBackgroundLinkPicturesAndObjectsThenAsksForItsAction)
{
    scene.handlePos({Hall});
    // The background is drawn at 0,0, then each link picture at its x1,y1 in line order, and the
    // place strip is cleared last.
    EXPECT_EQ(window.calls, (QStringList{"jpeg cache/hall.jpg 0,0", "bmp cache/porta.bmp 10,10",
                                         "jpeg cache/sino.jpg 50,50", "clear place"}));
    // "*" and an empty picture are never asked for.
    EXPECT_EQ(files.asked, (QStringList{"cache/hall.jpg", "cache/porta.bmp", "cache/sino.jpg"}));
    // The object list is asked for before the action, each message carrying the header line
    // unchanged.
    EXPECT_EQ(link.sent, (QStringList{"obp:chave:", "exa:boas-vindas"}));
    // All four link lines are kept as links, even the malformed one and the seven-field one.
    EXPECT_EQ(scene.links().count(), 4);
    // The hint keeps the blank the split appended.
    EXPECT_EQ(scene.links().row(1)[LinkLine::Hint], "Tocar o sino ");
    EXPECT_TRUE(status.shown.isEmpty());
}

TEST_F(Scene, FailuresShowTheirTextAndKeepWhatWasShown)
{
    struct Case {
        const char* name;
        QString payload;
        QString missing;
        bool screen;
        QStringList shown;
        QStringList sent;
        QStringList drawn;
    };
    // A three-line position reports a position-file error yet still sends its action. With the
    // background missing, the image error is shown, but the link pictures are still drawn and both
    // messages still go out. A screen that is empty or has a missing picture reports its own error
    // and draws and sends nothing.
    const QList<Case> cases{
        {"short position", SceneSession::text({"mar.jpg", "", "acao"}), {}, false,
         {"5:Erro no arquivo de posição"}, {"exa:acao"}, {}},
        {"missing background", Hall, "hall.jpg", false, {"5:Erro no arquivo de imagem"},
         {"obp:chave:", "exa:boas-vindas"},
         {"bmp cache/porta.bmp 10,10", "jpeg cache/sino.jpg 50,50", "clear place"}},
        {"empty screen", QString(), {}, true, {"5:Erro no arquivo de tela"}, {}, {}},
        {"missing screen", SceneSession::text({"noite.jpg"}), "noite.jpg", true, {"5:Erro no arquivo de imagem"},
         {}, {}},
    };
    for (const Case& c : cases) {
        SceneSession s;
        s.files.missing.insert(c.missing);
        if (c.screen)
            s.scene.handleTla({c.payload});
        else
            s.scene.handlePos({c.payload});
        EXPECT_EQ(s.status.shown, c.shown) << c.name;
        EXPECT_EQ(s.link.sent, c.sent) << c.name;
        EXPECT_EQ(s.window.calls, c.drawn) << c.name;
        // The links are still read when only the background is missing.
        EXPECT_EQ(s.scene.links().count(), c.missing == "hall.jpg" ? 4 : 0) << c.name;
    }
}

TEST_F(Scene, AScreenReplacesTheBackgroundAndRedrawsTheLinksWithoutAskingForObjects)
{
    scene.handlePos({Hall});
    window.calls.clear();
    link.sent.clear();
    // Regras takes the screen's text. Only the background changes, and the links redrawn are the
    // ones of the position already shown, at the same coordinates.
    scene.handleTla({SceneSession::text({"noite.jpg", "qualquer"})});
    EXPECT_EQ(Regras.text(), SceneSession::text({"noite.jpg", "qualquer"}));
    EXPECT_EQ(window.calls, (QStringList{"jpeg cache/noite.jpg 0,0", "bmp cache/porta.bmp 10,10",
                                         "jpeg cache/sino.jpg 50,50"}));
    // A screen never asks for objects or an action.
    EXPECT_TRUE(link.sent.isEmpty());
}

TEST_F(Scene, LinkPicturesByTheirNamesAndCoordinates)
{
    struct Case {
        QString line;
        QStringList drawn;
    };
    // Only lower-case ".bmp" and ".jpg" names are drawn. "a.jpg.bmp" matches both tests and is
    // drawn twice, once as jpeg and once as bmp. For a bmp, x 70000 wraps to 70000 - 65536 = 4464,
    // while a jpeg keeps 70000. "+7" reads as 7, but "0x10" is not decimal, so that picture is
    // neither drawn nor downloaded.
    const QList<Case> cases{
        {"010 020 100 100 0 0 x porta.BMP", {}},  // letter case counts
        {"010 020 100 100 0 0 x a.jpg.bmp", {"jpeg cache/a.jpg.bmp 10,20", "bmp cache/a.jpg.bmp 10,20"}},
        {"70000 -3 100 100 0 0 x p.bmp", {"bmp cache/p.bmp 4464,-3"}},  // cut to 16 bits
        {"70000 -3 100 100 0 0 x p.jpg", {"jpeg cache/p.jpg 70000,-3"}},
        {"0x10 020 100 100 0 0 x p.bmp", {}},  // no decimal: no picture, no download
        {"+7 020 100 100 0 0 x p.bmp", {"bmp cache/p.bmp 7,20"}},
        {"010 020 100 100 0 0 x p.gif", {}},
    };
    for (const Case& c : cases) {
        SceneSession s;
        s.scene.handlePos({SceneSession::text({"hall.jpg", "", "", "5", c.line})});
        // Removing the background and place-strip calls leaves only what the link line itself
        // drew.
        s.window.calls.removeAll("jpeg cache/hall.jpg 0,0");
        s.window.calls.removeAll("clear place");
        EXPECT_EQ(s.window.calls, c.drawn) << c.line.toStdString();
    }
}

TEST_F(Scene, OnlyTheFirstFifteenLinkLinesAreSplitDrawnAndTested)
{
    QStringList lines{"hall.jpg", "", "", "5"};
    for (int i = 0; i < 17; ++i)
        lines << QStringLiteral("%1 000 %2 100 3 2 lugar%3 p%3.bmp").arg(i * 10, 3, 10, QChar(u'0'))
                     .arg(i * 10 + 10, 3, 10, QChar(u'0'))
                     .arg(i);
    scene.handlePos({SceneSession::text(lines)});
    EXPECT_EQ(scene.links().count(), 15);
    // One download for the background and one for each of the fifteen links read: sixteen.
    EXPECT_EQ(files.asked.size(), 16);  // the background and fifteen links
    // The position text keeps all 21 lines, 4 header lines and 17 link lines, even though links
    // stop at 15.
    EXPECT_EQ(scene.Posic().lines().size(), 21);  // the rest stay in the text
    // x=165 lies only in the 17th line's area (160 to 170). Since that line is never read, nothing
    // is hit and the kind stays 0.
    scene.hitTest(165, 50);                       // inside the 17th area only
    EXPECT_EQ(scene.hotLink().kind, 0);
}

TEST_F(Scene, TheMouseFindsTheLastAreaThatHoldsItComparedAsText)
{
    scene.handlePos({Hall});
    struct Case {
        int x;
        int y;
        bool keepCursor;
        int cursor;
        int kind;
        QString target;
        QString hint;
    };
    // The cursor code and kind come from the last area in line order that holds the point, with
    // edges excluded. With no hit the cursor code and kind fall to 0 and the hint empties, but the
    // target keeps its last value. A non-numeric cursor field gives -1, and a line with no hint
    // gives an empty hint.
    const QList<Case> cases{
        {20, 20, false, 3, 2, "jardim", "Para o jardim "},
        {5, 5, false, 0, 0, "jardim", ""},  // nothing here: the target stays
        {10, 50, false, 0, 0, "jardim", ""},  // an edge is outside
        {60, 60, false, 5, 1, "sino", "Tocar o sino "},  // in two areas: the later line wins
        {250, 250, false, -1, 0, "alvo", "Estranho "},   // no number: the cursor stays, no kind
        {350, 20, false, 0, 1, "nada", ""},             // seven fields: no picture, no hint
    };
    for (const Case& c : cases) {
        const SceneHover hover = scene.hitTest(c.x, c.y);
        EXPECT_EQ(hover.keepCursor, c.keepCursor) << c.x;
        EXPECT_EQ(hover.cursorCode, c.cursor) << c.x;
        EXPECT_EQ(hover.hint, c.hint) << c.x;
        EXPECT_EQ(scene.hotLink().kind, c.kind) << c.x;
        EXPECT_EQ(scene.hotLink().target, c.target) << c.x;
    }
    // Two-digit fields compare as text: "45" is greater than "100".
    SceneSession s;
    // The area's x2 is "45". Compared as text, "200" sorts after "010" and before "45", so x=200
    // counts as inside and the cursor code 3 comes back.
    s.scene.handlePos({SceneSession::text({"", "", "", "5", "010 010 45 100 3 1 t"})});
    EXPECT_EQ(s.scene.hitTest(200, 50).cursorCode, 3);
}

TEST_F(Scene, APositionWithoutLinksLeavesTheCursorAlone)
{
    // With no links at all, whether no position has arrived yet or the position has no link lines,
    // hitTest leaves the cursor as it is.
    EXPECT_TRUE(scene.hitTest(10, 10).keepCursor);  // before any position
    scene.handlePos({SceneSession::text({"hall.jpg", "", "", "5"})});
    EXPECT_TRUE(scene.hitTest(10, 10).keepCursor);
    EXPECT_EQ(scene.links().count(), 0);
}

TEST_F(Scene, ClicksRunActionsMoveRefreshOrOpenTheEditor)
{
    struct Case {
        const char* name;
        QPoint at;
        bool ctrl;
        QString permissions;
        QString author;
        QStringList sent;
        QString opened;  // the editor's caption, when it opens
    };
    // This mask holds the rights both for editing positions and for editing actions. "-----*----"
    // holds neither of them.
    const QString edit = QStringLiteral("------**--");
    // A click on bare scene asks for the objects again. A plain click sends "exa:" for kind 1 and
    // "mov:" for kind 2. With Ctrl and the right, kind 1 asks for the action's text with "sla:"
    // and kind 2 opens the shown position in the editor. The owner, level and author checks block
    // only the editor. A kind-0 area falls back to the object request.
    const QList<Case> cases{
        {"bare scene", {5, 5}, false, edit, "*ana", {"obp:chave:"}, {}},
        {"action", {60, 60}, false, edit, "*ana", {"exa:sino"}, {}},
        {"position", {20, 20}, false, edit, "*ana", {"mov:jardim"}, {}},
        {"ctrl without the right", {60, 60}, true, "-----*----", "*ana", {"exa:sino"}, {}},
        {"ctrl on an action", {60, 60}, true, edit, "*ana", {"sla:sino"}, {}},
        {"ctrl on a position", {20, 20}, true, edit, "*ana", {}, "Alterar posição"},
        {"ctrl, another owner", {20, 20}, true, edit, "*bia", {}, {}},
        {"ctrl, a higher level", {20, 20}, true, edit, "6", {}, {}},
        {"ctrl, no author line", {20, 20}, true, edit, "", {}, {}},
        {"ctrl on kind 0", {250, 250}, true, edit, "*ana", {"obp:chave:"}, {}},
    };
    for (const Case& c : cases) {
        SceneSession s;
        s.player.permissions = c.permissions;
        s.player.level = u'5';
        // After ddjReceived the next "pos" takes player.place as its name, so the editor below can
        // save as "hall".
        s.scene.ddjReceived();
        s.player.place = QStringLiteral("hall");
        const QString posic = SceneSession::text(
            {"hall.jpg", "chave:", "", c.author, "010 010 100 100 3 2 jardim * Para o jardim",
             "050 050 150 150 5 1 sino * Tocar o sino", "200 200 300 300 x y alvo * Estranho"});
        s.scene.handlePos({posic});
        s.link.sent.clear();
        s.window.calls.clear();
        s.scene.hitTest(c.at.x(), c.at.y());
        s.scene.actOnHotLink(c.ctrl);
        EXPECT_EQ(s.link.sent, c.sent) << c.name;
        // Every click, whatever it does, first asks the window to show the online list.
        EXPECT_EQ(s.window.calls.value(0), "online list") << c.name;
        EXPECT_EQ(s.editorCaptions, c.opened.isEmpty() ? QStringList() : QStringList{c.opened}) << c.name;
        // The editor holds the position shown and saves under its own name, never the link's.
        EXPECT_EQ(s.editing.EditKind(), c.opened.isEmpty() ? 0 : 2) << c.name;
        EXPECT_EQ(s.editing.EditName(), c.opened.isEmpty() ? "" : "hall") << c.name;
        if (!c.opened.isEmpty()) {
            EXPECT_EQ(LineFile::splitLines(s.editorText), s.scene.Posic().lines());
            // The whole text as it came, its last line break too.
            EXPECT_EQ(s.editorText, posic) << c.name;
        }
        // Only an "sla:" request leaves the action's target waiting as PendingEdit, for the "txa"
        // that will carry its text.
        const bool asked = c.sent.value(0).startsWith("sla:");
        EXPECT_EQ(s.editing.PendingEdit(), asked ? "sino" : "") << c.name;
    }
}

TEST_F(Scene, TheShownPositionFollowsTheMovesAskedForAndTheOwnPlace)
{
    const QString jardim = SceneSession::text({"jardim.jpg", "", "", "5"});
    // Exactly one move asked for names what the "mov" shows.
    scene.RequestMove("jardim");
    scene.handleMov({jardim});
    EXPECT_EQ(scene.ShownPosition(), "jardim");
    // Without a "ddj" since, a "pos" keeps the name (another player dropped something here).
    scene.handlePos({jardim});
    EXPECT_EQ(scene.ShownPosition(), "jardim");
    // Two moves asked for: which one arrived is unknown.
    scene.RequestMove("cais");
    scene.RequestMove("torre");
    scene.handleMov({jardim});
    EXPECT_EQ(scene.ShownPosition(), "");
    // A "mov" nobody asked for is unknown too.
    scene.RequestMove("cais");
    scene.handleMov({jardim});
    // The first "mov" answers the one request, and the second, with nothing outstanding, empties
    // the name.
    scene.handleMov({jardim});
    EXPECT_EQ(scene.ShownPosition(), "");
    // After a "ddj", the next "pos" is the own place.
    player.place = "torre";
    scene.ddjReceived();
    scene.handlePos({jardim});
    EXPECT_EQ(scene.ShownPosition(), "torre");
    // A move the transport refused was never asked for.
    link.accepts = false;
    scene.RequestMove("cais");
    link.accepts = true;
    scene.handleMov({jardim});
    EXPECT_EQ(scene.ShownPosition(), "");
}

TEST_F(Scene, APositionArrivingDuringALoadWaitsForIt)
{
    const QString second = SceneSession::text({"jardim.jpg", "lanterna:", "ver-jardim", "5"});
    bool nested = false;
    // The hook runs while hall.jpg downloads, so the second position arrives in the middle of the
    // first job. It must wait in the queue, and nothing of either position is sent until the
    // download ends.
    files.whileDownloading = [&](const QString& name) {
        if (name == "hall.jpg" && !nested) {
            nested = true;
            scene.handlePos({second});
            EXPECT_EQ(jobs.waiting(), 1);
            EXPECT_TRUE(link.sent.isEmpty());
        }
    };
    scene.handlePos({Hall});
    // The queued position runs after the first job ends, so the four messages keep arrival order.
    EXPECT_EQ(link.sent, (QStringList{"obp:chave:", "exa:boas-vindas", "obp:lanterna:", "exa:ver-jardim"}));
    EXPECT_EQ(scene.Posic().picture(), "jardim.jpg");
    // The second position has no links, and it replaced the first one's four.
    EXPECT_EQ(scene.links().count(), 0);
}

TEST_F(Scene, JobsWaitForAnotherDownloadAndKeepTheNewestSixteen)
{
    // While another download is running, every position waits as a job. Past SceneJobs::MaxWaiting
    // the oldest waiting job is dropped: seventeen arrive, sixteen wait, and "acao1" is lost.
    downloading = true;
    for (int i = 1; i <= 17; ++i)
        scene.handlePos({SceneSession::text({"hall.jpg", "", QStringLiteral("acao%1").arg(i), "5"})});
    EXPECT_EQ(jobs.waiting(), SceneJobs::MaxWaiting);
    EXPECT_TRUE(link.sent.isEmpty());
    downloading = false;
    // After the block lifts, the jobs run as events flow, so the test spins the event loop until
    // the queue is empty.
    ASSERT_TRUE(eventually([&] { return jobs.waiting() == 0; }));
    ASSERT_EQ(link.sent.size(), 16);
    EXPECT_EQ(link.sent.first(), "exa:acao2");
    EXPECT_EQ(link.sent.last(), "exa:acao17");
}

TEST_F(Scene, AJobThatFailsStillEndsAndTheNextRuns)
{
    // The nested position queues and then the first job throws. The error must be reported, and
    // the job must still end so the queued one runs. The first position's own messages are never
    // sent.
    files.whileDownloading = [&](const QString& name) {
        if (name == "hall.jpg") {
            scene.handlePos({SceneSession::text({"jardim.jpg", "", "ver-jardim", "5"})});
            throw EventError(QStringLiteral("Não consegui criar o arquivo"));
        }
    };
    scene.handlePos({Hall});
    EXPECT_EQ(errors, QStringList{"Não consegui criar o arquivo"});
    EXPECT_FALSE(jobs.running());
    EXPECT_EQ(link.sent, QStringList{"exa:ver-jardim"});
}

TEST_F(Scene, APositionOpenedByCtrlClickIsSavedUnderItsNameAndShownWithoutAskingForItsAction)
{
    player.permissions = QStringLiteral("------*---");
    player.level = u'5';
    scene.ddjReceived();
    player.place = QStringLiteral("hall");
    scene.handlePos({Hall});
    scene.hitTest(20, 20);  // the link to the garden
    // The Ctrl click lands on the garden link but opens the shown position, "hall", because the
    // player's place was set after ddjReceived.
    scene.actOnHotLink(true);
    ASSERT_EQ(editorCaptions, QStringList{"Alterar posição"});
    link.sent.clear();
    window.calls.clear();

    // Changing the background in the editor text lets the test see that the saved text, not the
    // old one, is what gets shown.
    const QString edited = EditSession::memoText(editorText).replace("hall.jpg", "noite.jpg");
    editing.saveElement(edited);
    // The save sends "nva:" with the edited position's name, a "|" and the text converted by
    // wireText.
    EXPECT_EQ(link.sent.value(0), "nva:hall|" + EditSession::wireText(edited));
    // The scene shows the saved text at once: its background, links and objects, no "exa:".
    EXPECT_EQ(window.calls, (QStringList{"jpeg cache/noite.jpg 0,0", "bmp cache/porta.bmp 10,10",
                                         "jpeg cache/sino.jpg 50,50", "clear place"}));
    // Showing the saved text sends only the object request. The action is not asked for again.
    EXPECT_EQ(link.sent.mid(1), QStringList{"obp:chave:"});
    EXPECT_EQ(scene.Posic().picture(), "noite.jpg");
}

TEST_F(Scene, AnActionOpenedByCtrlClickWaitsForItsText)
{
    player.permissions = QStringLiteral("------*---");
    player.level = u'5';
    scene.handlePos({Hall});
    link.sent.clear();
    scene.hitTest(60, 60);  // the bell's action
    scene.actOnHotLink(true);
    // An action edit sends "sla:" and opens no editor until the action's text comes back.
    EXPECT_EQ(link.sent, QStringList{"sla:sino"});
    EXPECT_TRUE(editorCaptions.isEmpty());
    // The "txa" carrying the text opens the editor with the action caption, under the name kept
    // when "sla:" was sent.
    editing.handleTxa({SceneSession::text({"5", " msg Blém."})});
    EXPECT_EQ(editorCaptions, QStringList{"Alterar ação"});
    EXPECT_EQ(editing.EditName(), "sino");
}

TEST_F(Scene, ReturningToTheGameReportsPresenceAndAsksForTheObjects)
{
    scene.handlePos({Hall});
    link.sent.clear();
    strips.showPlayerObjects("");  // Bx9
    ASSERT_EQ(strips.StripMode(), 1);
    // returnToGame sends "fc+" before asking again for the shown position's objects, and it sets
    // StripMode back from the Bx9 mode 1 to 0.
    scene.returnToGame();
    EXPECT_EQ(link.sent, (QStringList{"fc+", "obp:chave:"}));
    EXPECT_EQ(strips.StripMode(), 0);
}
