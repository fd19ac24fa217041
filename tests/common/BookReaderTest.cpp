// The rules both e-book readers share, over a fake web view and status line, with the index
// downloads going through the real download routine to a local HTTP server.
#include "BookReader.h"

#include "DownloadFile.h"
#include "EventError.h"
#include "LineFile.h"
#include "QtHttpFetcher.h"
#include "QtPrinters.h"
#include "ReaderStatus.h"
#include "ReaderView.h"
#include "TestHttpServer.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Book = BookReader::Book;

// What the reader asked of the view and of the status line, in order.
struct FakeScreen : ReaderView, ReaderStatus {
    // Every view and status call appends a line here, so a test can compare the whole sequence of
    // what the reader did, in order.
    QStringList calls;
    // These mirror the last value set. Tests preset gauge to 40 or lamp to true to see whether an
    // opening resets them or refuses to run.
    bool lamp = false;
    qint64 gauge = 0;
    qint64 gaugeMaximum = 100;
    QString text = QStringLiteral("Status");

    void navigate(const QString& address) override { calls << "web " + address; }
    void navigateLocal(const QString& folder, const QString& page) override
    {
        calls << "local " + folder + " " + page;
    }
    void stop() override { calls << "stop"; }

    bool lampBusy() const override { return lamp; }
    void setLampBusy(bool busy) override
    {
        lamp = busy;
        calls << (busy ? "lamp red" : "lamp maroon");
    }
    void setGauge(qint64 position, qint64 maximum) override
    {
        gauge = position;
        gaugeMaximum = maximum;
        calls << QStringLiteral("gauge %1 of %2").arg(position).arg(maximum);
    }
    void emptyGauge() override
    {
        gauge = 0;
        calls << "gauge 0";
    }
    void showText(const QString& shown) override
    {
        text = shown;
        calls << "text " + shown;
    }
};

// Renders an outline as one string per entry, with its level as leading tabs before its text, so
// it compares directly with the index lines that were served.
QStringList texts(const QList<IndexLine>& lines)
{
    QStringList shown;
    for (const IndexLine& line : lines)
        shown << QString(line.level, u'\t') + line.text;
    return shown;
}

class BookReaderTest : public testing::Test {
protected:
    // The reader gets screen as its status line at construction, but receives it as its view only
    // here.
    BookReaderTest() { reader.setView(&screen); }

    // Each opening downloads through the real DownloadFile routine into downloadDir. abortDownload
    // stays empty unless asked for, so by default a click on the outline cannot stop an arriving
    // index.
    BookReader::Setup setup(bool abortOnClick = false)
    {
        BookReader::Setup s{
            .downloadDir = downloadDir,
            .download = [this](const QString& dir, const QString& base,
                               const QString& name) { return DownloadFile(fetcher, dir, base, name, {}); },
            .abortDownload = {},
            .arrivedText = QStringLiteral("Status..."),
            .stopRests = true,
        };
        if (abortOnClick)
            s.abortDownload = [this] { fetcher.abort(); };
        return s;
    }

    // A local book reads its index from localDir, and a web book fetches it under the server's
    // "livro/" path; both start at 0000.htm.
    Book local() const { return {Book::Place::Local, localDir, "0000.htm", "indice.txt"}; }
    Book web() const { return {Book::Place::Web, server.base() + "livro/", "0000.htm", "indice.txt"}; }
    // blockSize and delayMs make the server send the index in slices with pauses, so a test can
    // act while the download is still arriving.
    void serveIndex(const QStringList& lines, int blockSize = 0, int delayMs = 0)
    {
        server.route("/livro/indice.txt",
                     {200, TextCodec::encode(LineFile::joinLines(lines)), blockSize, delayMs});
    }
    QString downloaded() const { return downloadDir + "indice.txt"; }

    // Members initialise in this order: dir before the paths built from it, and downloadDir,
    // server, fetcher and screen before reader, whose setup() reads downloadDir and captures this
    // for fetcher.
    QTemporaryDir dir;
    QString localDir = dir.path() + "/manual/";
    QString downloadDir = dir.path() + u'/';
    TestHttpServer server;
    QtHttpFetcher fetcher;
    FakeScreen screen;
    BookReader reader{setup(), screen};
};

}  // namespace

TEST_F(BookReaderTest, ALocalBookShowsItsStartPageAndReadsItsIndexWhereItLies)
{
    ASSERT_TRUE(QDir().mkpath(localDir));
    LineFile::write(localDir + "indice.txt", {"Manual:0000.htm", "Jogar", "\tConectar:conectar.htm"});
    int changes = 0;
    QObject::connect(&reader, &BookReader::outlineChanged, [&] { ++changes; });
    // A non-zero gauge shows that the opening empties it.
    screen.gauge = 40;

    EXPECT_TRUE(reader.open(local()));

    EXPECT_EQ(texts(reader.outline()), (QStringList{"Manual:0000.htm", "Jogar", "\tConectar:conectar.htm"}));
    // The page is requested first, then the lamp and gauge are put at rest.
    EXPECT_EQ(screen.calls, (QStringList{"local " + localDir + " 0000.htm", "lamp maroon", "gauge 0"}));
    EXPECT_GE(changes, 1);
    EXPECT_TRUE(QFile::exists(localDir + "indice.txt"));  // a local index stays where it lies
    EXPECT_TRUE(server.seen().isEmpty());
}

TEST_F(BookReaderTest, AWebBookDownloadsItsIndexReadsItAndDeletesIt)
{
    serveIndex({"Workshop:0000.htm", "Lição 1", "\tA figura:licao1.htm"});
    EXPECT_TRUE(reader.open(web()));
    EXPECT_EQ(texts(reader.outline()),
              (QStringList{"Workshop:0000.htm", "Lição 1", "\tA figura:licao1.htm"}));
    EXPECT_EQ(screen.calls,
              (QStringList{"web " + server.base() + "livro/0000.htm", "lamp maroon", "gauge 0"}));
    ASSERT_EQ(server.seen().size(), 1);
    EXPECT_EQ(server.seen()[0].target, "/livro/indice.txt");
    // The downloaded index is removed once it has been read.
    EXPECT_FALSE(QFile::exists(downloaded()));
    EXPECT_FALSE(reader.downloading());
}

TEST_F(BookReaderTest, AnIndexThatIsNotThereLeavesTheOutlineEmptyWithoutAWord)
{
    struct Case {
        const char* name;
        std::function<Book()> book;
        TestHttpServer::Response answer;
        bool fileLeft;  // an empty answer leaves its empty file until the next download
    };
    const Case cases[] = {
        {"web, not found", [this] { return web(); }, {404, "<p>não há</p>", 0, 0}, false},
        {"web, empty", [this] { return web(); }, {200, {}, 0, 0}, true},
        {"local, missing", [this] { return local(); }, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serveIndex({"Antes:antes.htm"});
        // Each case first opens a book whose index has one line, so an empty outline afterwards
        // proves that the failed opening cleared it.
        ASSERT_TRUE(reader.open(web()));
        ASSERT_EQ(reader.outline().size(), 1);
        server.route("/livro/indice.txt", c.answer);
        screen.gauge = 40;
        EXPECT_NO_THROW(reader.open(c.book()));
        EXPECT_TRUE(reader.outline().isEmpty());
        EXPECT_EQ(QFile::exists(downloaded()), c.fileLeft);
        EXPECT_EQ(screen.gauge, 0);
        EXPECT_FALSE(screen.lamp);
    }
}

TEST_F(BookReaderTest, AnIndexThatBreaksTheLevelRuleKeepsItsFirstLinesAndOnlyAWebBookSaysSo)
{
    // The third line jumps from one tab to three, skipping a level. Reading stops there and keeps
    // only the two lines before it.
    const QStringList broken{"Capa:capa.htm", "\tUm:um.htm", "\t\t\tFundo demais:x.htm", "Depois:d.htm"};
    ASSERT_TRUE(QDir().mkpath(localDir));
    LineFile::write(localDir + "indice.txt", broken);
    EXPECT_NO_THROW(reader.open(local()));
    EXPECT_EQ(texts(reader.outline()), (QStringList{"Capa:capa.htm", "\tUm:um.htm"}));

    serveIndex(broken);
    screen.gauge = 40;
    try {
        reader.open(web());
        ADD_FAILURE() << "no report";
    } catch (const EventError& error) {
        EXPECT_EQ(error.text(), "Erro no índice, linha 3");
    }
    EXPECT_EQ(texts(reader.outline()), (QStringList{"Capa:capa.htm", "\tUm:um.htm"}));
    EXPECT_TRUE(QFile::exists(downloaded()));  // left to be looked at
    EXPECT_EQ(screen.gauge, 40);               // the opening ended at the report
    EXPECT_FALSE(reader.downloading());
}

TEST_F(BookReaderTest, AnIndexFileThatCannotBeMadeEndsTheOpeningWithItsReason)
{
    serveIndex({"Capa:0000.htm"});
    // A directory at the download path makes the file impossible to create, and the error must
    // name it.
    ASSERT_TRUE(QDir().mkpath(downloaded()));  // a folder where the file should go
    screen.gauge = 40;
    try {
        reader.open(web());
        ADD_FAILURE() << "no error";
    } catch (const EventError& error) {
        EXPECT_TRUE(error.text().contains("indice.txt")) << error.text().toStdString();
    }
    EXPECT_TRUE(reader.outline().isEmpty());
    EXPECT_EQ(screen.gauge, 40);
    EXPECT_FALSE(reader.downloading());
    // The next opening runs as ever.
    EXPECT_TRUE(reader.open(local()));
}

TEST_F(BookReaderTest, WhileAPageLoadsOrAnIndexArrivesNoBookOpens)
{
    serveIndex({"Capa:0000.htm"});
    ASSERT_TRUE(reader.open(web()));
    screen.calls.clear();
    // A lit lamp stands for a page still loading: the reader is busy, and open refuses without
    // touching the view or the outline.
    screen.lamp = true;
    EXPECT_TRUE(reader.busy());
    EXPECT_FALSE(reader.open(local()));
    EXPECT_TRUE(screen.calls.isEmpty());
    EXPECT_EQ(reader.outline().size(), 1);
    screen.lamp = false;

    // Inside the index's wait.
    const QStringList slow{"Notícias:news.htm", "Fim:" + QString(20'000, u'f')};
    // Twenty thousand characters in 2000-byte slices 20 ms apart give several documentData signals
    // while open is still waiting for the index.
    serveIndex(slow, 2000, 20);
    std::optional<bool> openedInside;
    // The connection is single-shot, so the nested open runs at the first slice only and must
    // return false while the index is downloading.
    QObject::connect(
        &fetcher, &HttpFetcher::documentData, &fetcher,
        [&] {
            EXPECT_TRUE(reader.downloading());
            EXPECT_TRUE(reader.busy());
            openedInside = reader.open(local());
        },
        Qt::SingleShotConnection);
    EXPECT_TRUE(reader.open(web()));
    ASSERT_TRUE(openedInside.has_value());
    EXPECT_FALSE(*openedInside);
    EXPECT_EQ(texts(reader.outline()), slow);
    EXPECT_FALSE(reader.busy());
}

TEST_F(BookReaderTest, WithoutABookTheOpeningOnlyEmptiesTheOutline)
{
    serveIndex({"Capa:0000.htm"});
    ASSERT_TRUE(reader.open(web()));
    screen.calls.clear();
    // With no book there is no navigation, only the lamp and gauge put at rest.
    EXPECT_TRUE(reader.open(std::nullopt));
    EXPECT_TRUE(reader.outline().isEmpty());
    EXPECT_EQ(screen.calls, (QStringList{"lamp maroon", "gauge 0"}));
}

TEST_F(BookReaderTest, AnEntryOpensItsPageUnderTheBooksBase)
{
    // A 150-character page name comes back cut to its first 100 characters.
    const QString longPage = QString(150, u'p');
    const QStringList lines{
        "Manual",    "\tParte", "\t\tTítulo:pagina.htm", "Dois pontos::segunda.htm", "Longa:" + longPage,
        "Sem página"};
    serveIndex(lines);
    ASSERT_TRUE(reader.open(web()));
    struct Case {
        int line;
        QString page;  // "": nothing opens
    };
    const Case cases[] = {
        {2, "pagina.htm"}, {3, ":segunda.htm"}, {4, longPage.left(100)}, {0, ""}, {5, ""}, {-1, ""}, {6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        for (const Book& book : {local(), web()}) {
            screen.calls.clear();
            reader.IndiceClick(book, c.line);
            // Every click stops the view first, whatever the line.
            QStringList expected{"stop"};
            if (!c.page.isEmpty())
                expected << (book.place == Book::Place::Web ? "web " + book.base + c.page
                                                            : "local " + book.base + " " + c.page);
            EXPECT_EQ(screen.calls, expected);
        }
        // No book chosen yet: the view only stops.
        screen.calls.clear();
        reader.IndiceClick(std::nullopt, c.line);
        EXPECT_EQ(screen.calls, QStringList{"stop"});
    }
}

TEST_F(BookReaderTest, AClickOnTheOutlineAbortsTheArrivingIndexOnlyWhereTheSetupSaysSo)
{
    const QStringList slow{"Capa:0000.htm", "Fim:" + QString(20'000, u'f')};
    for (const bool aborts : {true, false}) {
        SCOPED_TRACE(aborts ? "aborts" : "goes on");
        // A fresh reader is built for each case with its own setup, sharing the fixture's screen,
        // fetcher and server.
        BookReader clicked(setup(aborts), screen);
        clicked.setView(&screen);
        serveIndex(slow, 2000, 20);
        QObject::connect(
            &fetcher, &HttpFetcher::documentData, &fetcher, [&] { clicked.IndiceClick(web(), -1); },
            Qt::SingleShotConnection);
        EXPECT_TRUE(clicked.open(web()));
        EXPECT_EQ(texts(clicked.outline()), aborts ? QStringList{} : slow);
        // Whether the download was aborted or finished, no downloaded index remains.
        EXPECT_FALSE(QFile::exists(downloaded()));
    }
}

TEST_F(BookReaderTest, TheViewsEventsAndTheStopDriveTheLampTheGaugeAndTheText)
{
    struct Case {
        const char* name;
        QString arrivedText;
        bool stopRests;
        QStringList afterStop;
    };
    // With stopRests, stop also empties the gauge, drops the lamp and shows an empty text; without
    // it the view only stops.
    const Case cases[] = {
        {"the stop rests", "Status...", true, {"stop", "gauge 0", "lamp maroon", "text "}},
        {"the stop only stops", "", false, {"stop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BookReader::Setup s = setup();
        s.arrivedText = c.arrivedText;
        s.stopRests = c.stopRests;
        BookReader events(s, screen);
        events.setView(&screen);
        screen.calls.clear();

        // A page that starts loading lights the lamp, empties the gauge and shows a fixed loading
        // text. Its completion drops the lamp and shows arrivedText.
        events.DownloadBegin();
        EXPECT_EQ(screen.calls, (QStringList{"lamp red", "gauge 0", "text Baixando página..."}));
        EXPECT_TRUE(events.busy());
        screen.calls.clear();
        events.ProgressChange(50, 200);
        EXPECT_EQ(screen.calls, QStringList{"gauge 50 of 200"});
        screen.calls.clear();
        events.DownloadComplete();
        EXPECT_EQ(screen.calls, (QStringList{"lamp maroon", "text " + c.arrivedText}));
        EXPECT_FALSE(events.busy());

        screen.calls.clear();
        events.stop();
        EXPECT_EQ(screen.calls, c.afterStop);
    }
}
