// The e-book and news reader offscreen: the manual from the program folder, the news from the
// local HTTP server, the outline's clicks in both modes, and the lamp shared with the downloads.
#include "ClientWindowFixture.h"

#include "EbookReader.h"
#include "EbookTestSupport.h"
#include "GameFileCache.h"
#include "Gauge.h"
#include "IndexOutline.h"
#include "LineFile.h"
#include "WebView.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

using EbookTestSupport::index;
using EbookTestSupport::page;

// The lines every index case below is read from.
const QString LongPage = QString(150, u'p');
// Index lines shared by the manual and the news cases: the page is the text after the first colon,
// so "Dois pontos::segunda.htm" opens ":segunda.htm". The long entry's page is cut to its first
// 100 characters, and "Sem página" has no colon and opens nothing. A leading tab nests a line
// under the one before.
const QStringList CaseLines{"Capa:capa.htm", "\tTítulo:pagina.htm", "\tDois pontos::segunda.htm",
                            "\tLonga:" + LongPage, "Sem página"};

// Builds and opens the client window in the constructor, so each test starts from an open window.
// The helpers find the reader's controls by object name and pass this fixture's outline view and
// web server to EbookTestSupport.
class Reader : public ClientWindowFixture {
public:
    Reader() { open(); }

    EbookReader& reader() { return core->reader(); }
    WebView* view() const { return control<WebView>("Web1"); }
    IndexOutline* outlineView() const { return control<IndexOutline>("Indice"); }

    // Every route lies under "/Talewyn/vrs3/", the prefix the tests expect news pages and the news
    // index to be asked for.
    void route(const QByteArray& name, const TestHttpServer::Response& response)
    {
        web.route("/Talewyn/vrs3/" + name, response);
    }
    // Writes the manual's first page and its index into the program folder, where the manual is
    // read from with no request to the web server. Call it before the first Menu press of a test.
    void manual(const QStringList& indexLines)
    {
        LineFile::write(programDir + "0000.htm", {"<p>O manual</p>"});
        LineFile::write(programDir + "indice.txt", indexLines);
    }

    void settle() { EbookTestSupport::settle(view()); }
    QStringList outline() const { return EbookTestSupport::outline(outlineView()); }
    QTreeWidgetItem* item(const QString& text) const { return EbookTestSupport::entry(outlineView(), text); }
    // Clicks at one fixed point and passes the entry along; the tests pass nullptr for a click
    // that hits no entry.
    void click(QTreeWidgetItem* entry) { EbookTestSupport::click(outlineView(), entry, QPoint(100, 260)); }
    QStringList requested() const { return EbookTestSupport::requested(web); }
    // Only the Busy state counts as red; every other lamp state reads as not red.
    bool lampRed() const { return core->progress().lamp() == DownloadProgress::Lamp::Busy; }
    // Both notebooks must show the e-book page; one alone does not count as the reader being open.
    bool onReaderPages() const
    {
        return notebook("Abook")->currentIndex() == ClientWindow::EbookPage &&
               notebook("Abook1")->currentIndex() == ClientWindow::EbookPage;
    }
};

}  // namespace

// Both views must start at the origin and fill their notebook whole, and the outline has no header
// line.
TEST_F(Reader, TheButtonsStandWithTheirHintsAndTheViewsFillPageTwo)
{
    EXPECT_EQ(button("Bt1")->toolTip(), "Leitor e-book");
    EXPECT_EQ(sprite("Menu")->toolTip(), "Índice do manual");
    EXPECT_EQ(sprite("News")->toolTip(), "Notícias recentes");
    EXPECT_EQ(view()->geometry(), QRect(QPoint(0, 0), notebook("Abook")->size()));
    EXPECT_EQ(outlineView()->geometry(), QRect(QPoint(0, 0), notebook("Abook1")->size()));
    EXPECT_TRUE(outlineView()->isHeaderHidden());
}

TEST_F(Reader, TheFirstOpeningShowsTheStartPageAndOnlyAConnectedPlayerIsReportedAway)
{
    // The start page is the program folder's "0.htm".
    LineFile::write(programDir + "0.htm", {"<p>Bem-vindo</p>"});
    connectable();
    press(button("Bt1"));
    settle();
    EXPECT_TRUE(onReaderPages());
    EXPECT_FALSE(reader().firstOpening());
    EXPECT_EQ(view()->pageUrl(), QUrl::fromLocalFile(programDir + "0.htm"));
    EXPECT_TRUE(view()->toPlainText().contains("Bem-vindo"));
    // The player is not yet in the game, so nothing goes out by UDP and the status label stays
    // empty.
    EXPECT_TRUE(udp.sent.empty());
    EXPECT_EQ(label("Stk")->text(), "");

    // Once in the game, each press reports the player away with exactly one "fc-". Because the
    // view is cleared first, an empty view shows the start page was not loaded again.
    enterGame();
    udp.clear();
    view()->clear();
    press(button("Bt1"));
    settle();
    EXPECT_EQ(sentMessages(), QStringList{"fc-"});
    EXPECT_TRUE(view()->toPlainText().isEmpty());  // the start page only once a run
}

TEST_F(Reader, TheFirstMenuPressOfARunLoadsTheManualsIndexAndFirstPage)
{
    manual({"Manual:0000.htm", "Jogar", "\tConectar:conectar.htm"});
    // Starts the mode from a blank, so the press can be seen turning it to '*', the manual's mode.
    settings().EbookMode = u' ';
    // Press and release are split. The sound, the switch to the reader pages, the outline and the
    // mode all change on the press alone. The page is checked only after the release and a settle.
    QTest::mousePress(sprite("Menu"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(sounds.calls.value(0), "play 0");
    EXPECT_TRUE(onReaderPages());
    EXPECT_EQ(outline(), (QStringList{"Manual:0000.htm", "Jogar", "\tConectar:conectar.htm"}));
    EXPECT_EQ(settings().EbookMode, u'*');
    QTest::mouseRelease(sprite("Menu"), Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_EQ(view()->pageUrl(), QUrl::fromLocalFile(programDir + "0000.htm"));
    EXPECT_TRUE(view()->toPlainText().contains("O manual"));
    // The manual is local: the lamp stays off and the web server sees no request.
    EXPECT_FALSE(lampRed());
    EXPECT_TRUE(requested().isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Reader, AnIndexLineOpensItsPageLocallyForTheManualAndUnderTheWebBaseForTheNews)
{
    manual(CaseLines);
    LineFile::write(programDir + "pagina.htm", {"<p>a página</p>"});
    // The news index serves the same lines as the manual, so one table of cases runs in both
    // modes.
    route("news.txt", {200, index(CaseLines), 0, 0});
    struct Case {
        QString entry;
        QString page;  // "": nothing opens
    };
    const Case cases[] = {
        {"Título:pagina.htm", "pagina.htm"},
        {"Dois pontos::segunda.htm", ":segunda.htm"},
        {"Longa:" + LongPage, LongPage.left(100)},
        {"Sem página", ""},
    };

    // Manual mode first: each entry with a page opens it as a local file in the program folder.
    press(sprite("Menu"));
    settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        // Clearing before each click lets the "Sem página" case be seen as a view that stays
        // empty.
        view()->clear();
        ASSERT_NE(item(c.entry), nullptr);
        click(item(c.entry));
        settle();
        if (c.page.isEmpty()) {
            EXPECT_TRUE(view()->toPlainText().isEmpty());
        } else {
            EXPECT_EQ(view()->pageUrl(), QUrl::fromLocalFile(programDir + c.page));
        }
    }
    // The last case opened nothing, so the view is still empty. Clicking a real page then proves a
    // local page's text does load.
    EXPECT_TRUE(view()->toPlainText().isEmpty());
    click(item("Título:pagina.htm"));
    settle();
    EXPECT_TRUE(view()->toPlainText().contains("a página"));
    EXPECT_TRUE(requested().isEmpty());

    // News mode: the mode turns to blank. Each entry with a page makes exactly one request under
    // the web base, and the entry without a page makes none.
    press(sprite("News"));
    settle();
    EXPECT_EQ(settings().EbookMode, u' ');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        const qsizetype before = web.seen().size();
        click(item(c.entry));
        settle();
        if (c.page.isEmpty()) {
            EXPECT_EQ(web.seen().size(), before);
        } else {
            ASSERT_EQ(web.seen().size(), before + 1);
            EXPECT_EQ(requested().last(), "/Talewyn/vrs3/" + c.page);
        }
    }
    // A click beside the entries stops the view and opens nothing.
    const qsizetype before = web.seen().size();
    click(nullptr);
    settle();
    EXPECT_EQ(web.seen().size(), before);
}

TEST_F(Reader, ANewsPageOfFortyNestedTablesIsShownWithinASecond)
{
    // The deep page is served as HTML under the same prefix, and the index points at it.
    route("news.htm", {200, EbookTestSupport::nestedTables(40, "Notícia funda"), 0, 0, "text/html"});
    route("news.txt", {200, index({"Notícias:news.htm"}), 0, 0});
    QElapsedTimer clock;
    clock.start();
    press(sprite("News"));
    // Waits at most one second for the text. The elapsed check also counts from before the press,
    // so the press itself falls inside the limit.
    EXPECT_TRUE(QTest::qWaitFor([this] { return view()->toPlainText().contains("Notícia funda"); }, 1000));
    EXPECT_LT(clock.elapsed(), 1000);
    settle();
    EXPECT_FALSE(lampRed());
}

TEST_F(Reader, TheNewsAskForTheirPageAndIndexAndLeaveNoIndexFile)
{
    route("news.htm", {200, page("Notícias da semana"), 0, 0, "text/html"});
    route("news.txt", {200, index({"Notícias:news.htm", "Jogos", "\tO Farol:farol.htm"}), 0, 0});
    // With this settings file in place, load() leaves EbookMode at '*'; the assert after it relies
    // on this.
    LineFile::write(programDir + "jogo.ini", {"", "", "", "", "80", "*", "farol", ""});
    core->files().load();
    ASSERT_EQ(settings().EbookMode, u'*');
    EXPECT_TRUE(outline().isEmpty());  // the mode restored, the outline empty at start

    press(sprite("News"));
    EXPECT_EQ(control<Gauge>("G1")->position(), 0);  // until the page's own progress
    settle();

    EXPECT_TRUE(onReaderPages());
    EXPECT_EQ(settings().EbookMode, u' ');
    EXPECT_EQ(outline(), (QStringList{"Notícias:news.htm", "Jogos", "\tO Farol:farol.htm"}));
    // Exactly two requests: the page and the index, each asked for once.
    EXPECT_EQ(requested().size(), 2);
    EXPECT_TRUE(requested().contains("/Talewyn/vrs3/news.htm"));
    EXPECT_TRUE(requested().contains("/Talewyn/vrs3/news.txt"));
    // A news index read without error is not kept in the program folder.
    EXPECT_FALSE(QFile::exists(programDir + "news.txt"));
    EXPECT_TRUE(view()->toPlainText().contains("Notícias da semana"));
    EXPECT_FALSE(lampRed());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Reader, ANewsIndexThatIsMissingOrEmptyGivesAnEmptyOutlineWithoutAWord)
{
    // The first press fills the outline, so the 404 below can be seen emptying it.
    route("news.txt", {200, index({"Antes:antes.htm"}), 0, 0});
    press(sprite("News"));
    settle();
    ASSERT_EQ(outline().size(), 1);

    // A 404 gives an empty outline without an error message, and leaves no index file behind.
    route("news.txt", {404, "<p>não há</p>", 0, 0});
    press(sprite("News"));
    settle();
    EXPECT_TRUE(outline().isEmpty());
    EXPECT_FALSE(QFile::exists(programDir + "news.txt"));

    route("news.txt", {200, {}, 0, 0});
    press(sprite("News"));
    // No settle here: the empty body already shows as an empty outline right after the press.
    EXPECT_TRUE(outline().isEmpty());
    EXPECT_TRUE(QFile::exists(programDir + "news.txt"));  // empty, until the next download
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Reader, AnIndexThatBreaksTheLevelRuleKeepsItsFirstLinesAndOnlyTheNewsSaySo)
{
    // The third line goes two tab levels deeper than the line before it. The fourth line is well
    // formed.
    const QStringList broken{"Capa:capa.htm", "\tUm:um.htm", "\t\t\tFundo demais:x.htm", "Depois:d.htm"};
    manual(broken);
    press(sprite("Menu"));
    settle();
    // The outline keeps the lines before the break and drops the rest, the well-formed "Depois"
    // included. The manual reports nothing.
    EXPECT_EQ(outline(), (QStringList{"Capa:capa.htm", "\tUm:um.htm"}));
    EXPECT_TRUE(errors.isEmpty());

    route("news.txt", {200, index(broken), 0, 0});
    press(sprite("News"));
    // The news report the break at once, numbering lines from 1, and show the same truncated
    // outline.
    EXPECT_EQ(errors, QStringList{"Erro no índice, linha 3"});
    EXPECT_EQ(outline(), (QStringList{"Capa:capa.htm", "\tUm:um.htm"}));
    EXPECT_TRUE(QFile::exists(programDir + "news.txt"));  // left to be looked at
    // Its lines go with the news: they open web pages.
    click(item("Um:um.htm"));
    settle();
    EXPECT_EQ(requested().last(), "/Talewyn/vrs3/um.htm");
}

TEST_F(Reader, WhileThePageLoadsTheLampIsRedAndMenuAndNewsOnlyOpenTheReader)
{
    route("news.txt", {200, index({"Capa:capa.htm", "Lenta:lenta.htm"}), 0, 0});
    // A large page, served so that it is still loading 150 ms after the click, as the assert below
    // requires.
    route("lenta.htm", {200, page(QByteArray(30'000, 'x')), 500, 100, "text/html"});
    manual({"Manual:0000.htm"});
    press(sprite("News"));
    settle();
    click(item("Lenta:lenta.htm"));
    QTest::qWait(150);
    ASSERT_TRUE(view()->loading());
    EXPECT_TRUE(lampRed());
    EXPECT_EQ(label("Stk")->text(), "Baixando página...");

    // Switches away to the config page first, so the presses can be seen bringing the reader pages
    // back.
    window->showPages(ClientWindow::ConfigPage);
    const qsizetype before = web.seen().size();
    // While a page loads, Menu and News only show the reader pages. They make no request, change
    // neither the outline nor the mode, and leave the load running.
    press(sprite("Menu"));
    press(sprite("News"));
    EXPECT_TRUE(onReaderPages());
    EXPECT_EQ(web.seen().size(), before);
    EXPECT_EQ(outline(), (QStringList{"Capa:capa.htm", "Lenta:lenta.htm"}));
    EXPECT_EQ(settings().EbookMode, u' ');
    EXPECT_TRUE(view()->loading());

    // Para: the page stops, the lamp goes back to maroon and the status text empties.
    press(button("Para"));
    EXPECT_FALSE(view()->loading());
    EXPECT_FALSE(lampRed());
    EXPECT_EQ(label("Stk")->text(), "");

    // Once stopped, Menu loads the manual's index again.
    press(sprite("Menu"));
    EXPECT_EQ(outline(), QStringList{"Manual:0000.htm"});
}

TEST_F(Reader, MenuOrNewsPressedWhileTheNewsIndexArrivesOnlyOpenTheReader)
{
    manual({"Manual:0000.htm"});
    const QStringList news{"Notícias:news.htm", "Fim:" + QString(20'000, u'f')};
    // A slow index whose data arrives in parts, so the handler below runs while it is still
    // arriving.
    route("news.txt", {200, index(news), 2000, 20});
    // Runs once, on the first part of the index. Menu and News pressed then only reopen the reader
    // pages: the outline is still empty and the mode stays at news.
    QObject::connect(
        &fetcher, &HttpFetcher::documentData, window.get(),
        [&] {
            window->showPages(ClientWindow::ConfigPage);
            press(sprite("Menu"));
            EXPECT_TRUE(onReaderPages());
            EXPECT_EQ(settings().EbookMode, u' ');
            EXPECT_TRUE(outline().isEmpty());
            press(sprite("News"));
        },
        Qt::SingleShotConnection);

    // The checks follow the press with no settle. By then the whole index is in the outline, it
    // was asked for only once, and no file was left.
    press(sprite("News"));

    EXPECT_EQ(outline(), news);
    EXPECT_EQ(settings().EbookMode, u' ');
    EXPECT_EQ(requested().count("/Talewyn/vrs3/news.txt"), 1);
    EXPECT_FALSE(QFile::exists(programDir + "news.txt"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Reader, ParaLeavesAGameDownloadRunning)
{
    settings().Url = web.base();
    // The game file arrives in parts, so a documentData signal comes mid-download.
    web.route("/zorv/mar.jpg", {200, QByteArray(4000, 'x'), 1000, 40});
    bool pressed = false;
    QObject::connect(
        &fetcher, &HttpFetcher::documentData, window.get(),
        [&] {
            pressed = true;
            // Para is pressed while the game file downloads. The download still succeeds with all
            // 4000 bytes, so Para does not stop it.
            press(button("Para"));
        },
        Qt::SingleShotConnection);
    EXPECT_TRUE(core->cache().EnsureGameFile(core->cache().gameFileCache(), "mar.jpg"));
    EXPECT_TRUE(pressed);
    EXPECT_EQ(QFile(core->cache().gameFileCache() + "mar.jpg").size(), 4000);
}

TEST_F(Reader, TheViewsEventsDriveTheLampTheGaugeAndTheStatusText)
{
    reader().Web1DownloadBegin();
    EXPECT_TRUE(lampRed());
    EXPECT_EQ(label("Stk")->text(), "Baixando página...");
    struct Case {
        qint64 progress, maximum, position;
    };
    // Progress is clamped between 0 and the maximum. 50 of 200 gives 50, 300 of 200 gives 200 and
    // -5 gives 0. A maximum of 0 or -1 always gives 0.
    const Case cases[] = {{50, 200, 50}, {300, 200, 200}, {-5, 200, 0}, {50, 0, 0}, {50, -1, 0}};
    for (const Case& c : cases) {
        reader().Web1ProgressChange(c.progress, c.maximum);
        EXPECT_EQ(control<Gauge>("G1")->position(), c.position) << c.progress << " of " << c.maximum;
    }
    reader().Web1DownloadComplete();
    EXPECT_FALSE(lampRed());
    EXPECT_EQ(label("Stk")->text(), "");
}

// A line wider than the outline's 201 pixels is shown whole, the outline scrolling sideways; a
// click beside a short line still opens it.
TEST_F(Reader, TheOutlineShowsALongLineWholeAndScrollsSideways)
{
    const QString longLine = "Configurações pessoais e muito mais que cabe numa linha:config.htm";
    manual({"Capa:0000.htm", longLine});
    press(sprite("Menu"));
    settle();
    IndexOutline* outline = outlineView();
    // The outline is 201 by 272 pixels, narrower than the long line's text.
    EXPECT_EQ(outline->geometry(), QRect(0, 0, 201, 272));
    const QRect shown = outline->visualItemRect(item(longLine));
    // The item's rect is at least as wide as the text, nothing is elided, and the scroll bar has
    // room to move.
    EXPECT_GE(shown.width(), outline->fontMetrics().horizontalAdvance(longLine));
    EXPECT_GT(outline->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(outline->textElideMode(), Qt::ElideNone);
    const QRect capa = outline->visualItemRect(item("Capa:0000.htm"));
    // x = 190 lies far right of the short "Capa" text but still inside the view, and the hit test
    // still finds that entry.
    EXPECT_EQ(outline->itemAt(QPoint(190, capa.center().y())), item("Capa:0000.htm"));
}
