/*
 * Tests the e-book page by opening the window, pointing the settings' base URL at a local HTTP
 * server, and pressing the buttons that open a book. Bk4 opens the workshop book over HTTP under
 * /Talewyn/work/. Bk3 opens the manual from a manual folder. After each press, a test waits for
 * the web view to settle. It then checks the outline, the index file on disk, the requests the
 * server saw, and the lamp, gauge and status label. The fixture's helpers wrap EbookTestSupport so
 * that tests name controls only by their object names.
 */
#include "WindowTestSupport.h"

#include "EbookPage.h"
#include "EbookTestSupport.h"
#include "Gauge.h"
#include "IndexOutline.h"
#include "LineFile.h"
#include "QtPrinters.h"
#include "Shape.h"
#include "TestHttpServer.h"
#include "TextCodec.h"
#include "WebView.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>

namespace {

using EbookTestSupport::index;
using EbookTestSupport::page;

class EbookPageTest : public WindowFixture {
protected:
    // The base URL is set once the window exists, so requests made after a button press go to the
    // test server.
    void openWindow()
    {
        open();
        core.settings.UrlBas = web.base();
        ebook = part<EbookPage>();
    }

    // A test names only the file: route("0000.htm", ...) answers requests for
    // /Talewyn/work/0000.htm.
    void route(const QByteArray& name, const TestHttpServer::Response& response)
    {
        web.route("/Talewyn/work/" + name, response);
    }

    WebView* Web2() const { return control<WebView>("Web2"); }
    IndexOutline* Indice() const { return control<IndexOutline>("Indice"); }

    void settle() { EbookTestSupport::settle(Web2()); }
    QStringList outline() const { return EbookTestSupport::outline(Indice()); }
    QTreeWidgetItem* item(const QString& text) const { return EbookTestSupport::entry(Indice(), text); }
    void click(QTreeWidgetItem* entry) { EbookTestSupport::click(Indice(), entry, QPoint(100, 320)); }
    QStringList requested() const { return EbookTestSupport::requested(web); }

    // The lamp counts as red only while the brush colour of Shp3 equals EbookPage::Loading.
    bool lampRed() const { return control<Shape>("Shp3")->brushColor() == EbookPage::Loading; }
    QString indexFile() const { return file("indice.txt"); }

    // seen() keeps each request with its headers, so tests can count requests before and after an
    // action.
    TestHttpServer web;
    EbookPage* ebook = nullptr;
};

}  // namespace

// The login and password are set after the window opens and still reach every request, so they are
// read when the button is pressed. Exactly two requests are made, and a good index leaves no
// indice.txt behind.
TEST_F(EbookPageTest, TheWorkshopAsksForItsStartPageAndIndexAndKeepsNoIndexFile)
{
    route("0000.htm", {200, page("Bem-vindo ao workshop"), 0, 0, "text/html"});
    route("indice.txt",
          {200, index({"Workshop:0000.htm", "Lição 1", "\tA figura:licao1.htm", "Publicar:pub.htm"}), 0, 0});
    openWindow();
    core.settings.Login = "autor";
    core.settings.Passw = "segredo";

    press(button("Bk4"));
    settle();

    EXPECT_EQ(notebook("Abook1")->currentWidget(), ebook);
    EXPECT_EQ(ebook->ebook().EbookFolder, "work/");
    EXPECT_TRUE(label("Image8")->isVisible());
    EXPECT_FALSE(label("Image1")->isVisible());
    // Index lines reach the outline exactly as written, with their leading tabs and their page
    // parts.
    EXPECT_EQ(outline(),
              (QStringList{"Workshop:0000.htm", "Lição 1", "\tA figura:licao1.htm", "Publicar:pub.htm"}));
    EXPECT_FALSE(QFile::exists(indexFile()));
    EXPECT_EQ(requested().size(), 2);
    EXPECT_TRUE(requested().contains("/Talewyn/work/0000.htm"));
    EXPECT_TRUE(requested().contains("/Talewyn/work/indice.txt"));
    for (const auto& seen : web.seen())
        EXPECT_EQ(seen.headers.value("authorization"), "Basic " + QByteArray("autor:segredo").toBase64());
    EXPECT_TRUE(Web2()->toPlainText().contains("Bem-vindo ao workshop"));
    EXPECT_FALSE(lampRed());
    EXPECT_EQ(label("Stk2")->text(), "Status...");
    EXPECT_TRUE(errors.isEmpty());
}

// Both the wait and the clock are bounded at 1000 ms, so the text must appear within a second of
// the press.
TEST_F(EbookPageTest, AWorkshopPageOfFortyNestedTablesIsShownWithinASecond)
{
    route("0000.htm", {200, EbookTestSupport::nestedTables(40, "Lição funda"), 0, 0, "text/html"});
    route("indice.txt", {200, index({"Workshop:0000.htm"}), 0, 0});
    openWindow();
    QElapsedTimer clock;
    clock.start();
    press(button("Bk4"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Web2()->toPlainText().contains("Lição funda"); }, 1000));
    EXPECT_LT(clock.elapsed(), 1000);
    settle();
    EXPECT_FALSE(lampRed());
}

// An empty body gives an empty outline, but unlike a good index it leaves an indice.txt of zero
// bytes on disk.
TEST_F(EbookPageTest, AnEmptyWorkshopIndexLeavesAnEmptyOutlineAndAnEmptyFile)
{
    route("0000.htm", {200, page("início"), 0, 0, "text/html"});
    route("indice.txt", {200, {}, 0, 0});
    openWindow();
    press(button("Bk4"));
    settle();
    EXPECT_TRUE(outline().isEmpty());
    ASSERT_TRUE(QFile::exists(indexFile()));
    EXPECT_EQ(QFile(indexFile()).size(), 0);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(EbookPageTest, AnIndexThatBreaksTheLevelRuleKeepsItsFirstLines)
{
    const QStringList broken{"Capa:0000.htm", "\tUm:um.htm", "\t\t\tFundo demais:x.htm", "Depois:d.htm"};
    route("indice.txt", {200, index(broken), 0, 0});
    openWindow();
    press(button("Bk4"));
    EXPECT_EQ(errors, QStringList{"Erro no índice, linha 3"});
    EXPECT_EQ(outline(), (QStringList{"Capa:0000.htm", "\tUm:um.htm"}));
    EXPECT_TRUE(QFile::exists(indexFile()));  // left for the author to see
    settle();

    // The manual's index fails the same way without a word.
    errors.clear();
    QDir().mkpath(file("manual"));
    LineFile::write(file("manual/indice.txt"), broken);
    // Opening the manual swaps the heading image, from Image8 to Image1.
    press(button("Bk3"));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(outline(), (QStringList{"Capa:0000.htm", "\tUm:um.htm"}));
    EXPECT_TRUE(label("Image1")->isVisible());
    EXPECT_FALSE(label("Image8")->isVisible());
}

TEST_F(EbookPageTest, AnIndexEntryOpensItsPageUnderTheBooksBase)
{
    const QString longPage = QString(150, u'p');
    QDir().mkpath(file("manual"));
    LineFile::write(file("manual/indice.txt"),
                    {"Manual", "\tParte", "\t\tTítulo:pagina.htm", "Dois pontos::segunda.htm",
                     "Longa:" + longPage, "Sem página"});
    LineFile::write(file("manual/pagina.htm"), {"<p>a página</p>"});
    openWindow();
    press(button("Bk3"));
    settle();

    click(item("Título:pagina.htm"));
    settle();
    EXPECT_EQ(Web2()->pageUrl(), QUrl::fromLocalFile(file("manual/pagina.htm")));
    EXPECT_TRUE(Web2()->toPlainText().contains("a página"));

    // The same entries in the workshop: the page follows the first ":", at most 100 characters.
    route("indice.txt", {200,
                         index({"Manual", "\tParte", "\t\tTítulo:pagina.htm", "Dois pontos::segunda.htm",
                                "Longa:" + longPage, "Sem página"}),
                         0, 0});
    press(button("Bk4"));
    settle();
    struct Case {
        QString entry;
        QString target;  // "": nothing asked for
    };
    // An entry with no colon, 'Sem página', sends no request at all.
    const Case cases[] = {
        {"Título:pagina.htm", "/Talewyn/work/pagina.htm"},
        {"Dois pontos::segunda.htm", "/Talewyn/work/:segunda.htm"},
        {"Longa:" + longPage, "/Talewyn/work/" + longPage.left(100)},
        {"Sem página", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        // Counting requests before each click tells an entry with no page (no growth) from the
        // others (exactly one new request).
        const qsizetype before = web.seen().size();
        ASSERT_NE(item(c.entry), nullptr);
        click(item(c.entry));
        settle();
        if (c.target.isEmpty()) {
            EXPECT_EQ(web.seen().size(), before);
        } else {
            ASSERT_EQ(web.seen().size(), before + 1);
            EXPECT_EQ(requested().last(), c.target);
        }
    }
}

// 150 ms after the click, the slow lenta.htm is still loading. During the load, MInd must neither
// request anything nor touch the outline.
TEST_F(EbookPageTest, WhileAPageLoadsTheLampStaysRedAndTheIndexButtonDoesNothing)
{
    route("0000.htm", {200, page("início"), 0, 0, "text/html"});
    route("indice.txt", {200, index({"Capa:0000.htm", "Lenta:lenta.htm"}), 0, 0});
    route("lenta.htm", {200, page(QByteArray(30'000, 'x')), 500, 100, "text/html"});
    openWindow();
    press(button("Bk4"));
    settle();

    click(item("Lenta:lenta.htm"));
    QTest::qWait(150);
    ASSERT_TRUE(Web2()->loading());
    EXPECT_TRUE(lampRed());
    EXPECT_EQ(label("Stk2")->text(), "Baixando página...");
    const qsizetype before = web.seen().size();
    press(button("MInd"));
    EXPECT_EQ(web.seen().size(), before);
    EXPECT_EQ(outline().size(), 2);
    EXPECT_TRUE(lampRed());

    // Parar: the page stops, the status text empties rather than reading "Status...".
    press(button("MStp"));
    EXPECT_FALSE(Web2()->loading());
    EXPECT_FALSE(lampRed());
    EXPECT_EQ(control<Gauge>("G2")->position(), 0);
    EXPECT_EQ(label("Stk2")->text(), "");
    // A further 100 ms shows that nothing from the stopped load writes the status text again.
    QTest::qWait(100);
    EXPECT_EQ(label("Stk2")->text(), "");

    // Idle again, the index button reloads the book.
    press(button("MInd"));
    settle();
    EXPECT_GT(web.seen().size(), before);
    EXPECT_EQ(outline().size(), 2);
}

// The handler is connected once and runs on the fetcher's first documentData signal, while the
// padded index is still downloading. Neither Bk3 nor MInd may start another load, and the click
// beside the entries ends the download with no outline and no file.
TEST_F(EbookPageTest, WhileTheWorkshopIndexArrivesNoOtherBookOpensAndAClickInTheOutlineEndsIt)
{
    route("indice.txt", {200, index({"Capa:0000.htm"}) + QByteArray(20'000, ' '), 100, 50});
    openWindow();
    QStringList inside;
    QObject::connect(
        &fetcher, &HttpFetcher::documentData, window.get(),
        [&] {
            press(button("Bk3"));  // the manual opens nothing meanwhile
            inside << ebook->ebook().EbookFolder;
            press(button("MInd"));
            click(nullptr);  // beside the entries: the download is aborted
        },
        Qt::SingleShotConnection);

    press(button("Bk4"));

    // inside shows that the folder was still work/ right after Bk3 was pressed.
    EXPECT_EQ(inside, QStringList{"work/"});
    EXPECT_EQ(ebook->ebook().EbookFolder, "work/");
    EXPECT_TRUE(label("Image8")->isVisible());
    EXPECT_FALSE(label("Image1")->isVisible());
    EXPECT_TRUE(outline().isEmpty());
    EXPECT_FALSE(QFile::exists(indexFile()));
    EXPECT_EQ(requested().count("/Talewyn/work/indice.txt"), 1);
    EXPECT_TRUE(errors.isEmpty());
}

// A folder named indice.txt makes writing the index fail. The one error names the file.
TEST_F(EbookPageTest, AnIndexFileThatCannotBeCreatedIsToldInTheErrorBox)
{
    route("indice.txt", {200, index({"Capa:0000.htm"}), 0, 0});
    ASSERT_TRUE(QDir().mkpath(indexFile()));  // a folder where the file should go
    openWindow();
    press(button("Bk4"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("indice.txt")) << errors[0].toStdString();
    EXPECT_TRUE(outline().isEmpty());
}

TEST_F(EbookPageTest, AMissingManualShowsAnEmptyOutlineAndTheViewsOwnPage)
{
    openWindow();
    press(button("Bk3"));
    settle();
    EXPECT_TRUE(outline().isEmpty());
    EXPECT_TRUE(Web2()->toPlainText().startsWith("Não foi possível abrir a página"));
    EXPECT_TRUE(errors.isEmpty());
}

// Fixed geometry for each control. Stk2 is checked by position only, plus its dark-red text
// colour.
TEST_F(EbookPageTest, ControlsStandWhereTheLayoutPutsThem)
{
    openWindow();
    struct Place {
        QWidget* control;
        QRect geometry;
    };
    const Place places[] = {
        {label("Image1"), {8, 4, 93, 21}},
        {label("Image8"), {8, 4, 129, 24}},
        {Indice(), {8, 32, 201, 336}},
        {button("MInd"), {8, 376, 18, 14}},
        {button("MStp"), {100, 376, 18, 14}},
        {control<Shape>("Shp3"), {8, 398, 15, 5}},
        {control<Gauge>("G2"), {30, 398, 101, 5}},
        {Web2(), {222, 0, 553, 425}},
    };
    for (const Place& p : places)
        EXPECT_EQ(p.control->geometry(), p.geometry) << p.control->objectName().toStdString();
    EXPECT_EQ(label("Stk2")->pos(), QPoint(8, 406));
    EXPECT_EQ(label("Stk2")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_FALSE(Indice()->headerItem()->isHidden() && !Indice()->isHeaderHidden());
    EXPECT_TRUE(Indice()->isHeaderHidden());
}
