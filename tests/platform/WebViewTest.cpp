/*
 * Exercises WebView against a local TestHttpServer and against files in a temporary book
 * directory, then checks how Gauge keeps to its range. The fixture shows a view and records its
 * downloadBegin, progressChange and downloadComplete signals as short strings in arrival order.
 * settle spins the event loop until a load has finished; every test waits this way, since the view
 * raises its events only from the loop. The tests cover event order under stop and replacement,
 * the error page, charset choice, pages that reach outside the book or the web, scripts, picture
 * limits, login and proxy, and pages built to make layout deep or slow.
 */
#include "EbookTestSupport.h"
#include "Gauge.h"
#include "QtPrinters.h"
#include "Shape.h"
#include "TestHttpServer.h"
#include "TextCodec.h"
#include "WebView.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// The view's events in order: "b", "p<progress>/<max>", "c".
struct Events {
    // Every signal in arrival order; tests clear it before each navigation they check.
    QStringList list;
    explicit Events(WebView& view)
    {
        QObject::connect(&view, &WebView::downloadBegin, [this] { list << "b"; });
        QObject::connect(&view, &WebView::progressChange,
                         [this](qint64 p, qint64 m) { list << QStringLiteral("p%1/%2").arg(p).arg(m); });
        QObject::connect(&view, &WebView::downloadComplete, [this] { list << "c"; });
    }
    // Drops progress entries so the pairing of begins and completes can be compared exactly.
    QStringList beginsAndCompletes() const
    {
        QStringList kept;
        for (const QString& e : list) {
            if (e == "b" || e == "c")
                kept << e;
        }
        return kept;
    }
};

QByteArray html(const QByteArray& body, const QByteArray& head = {})
{
    return "<html><head>" + head + "</head><body>" + body + "</body></html>";
}

QByteArray pngOf(int size, QColor colour)
{
    // A square picture of one colour, so its height in pixels is the size given; tests read the
    // page height to tell whether it was drawn.
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A black-and-white BMP of width x height, all of it the first colour: small on the wire however
// many pixels it has (width a multiple of 32).
QByteArray monochromeBitmap(qint32 width, qint32 height)
{
    // One bit per pixel, so a row is width / 8 bytes; with width a multiple of 32 that is a
    // multiple of 4, as BMP rows require, so no padding is written. For 8192 x 2049 that is 1024 x
    // 2049 bytes, about 2 MB.
    const qint32 row = width / 8;
    // 62 bytes: the 14-byte file header, the 40-byte info header and a palette of two 4-byte
    // colours.
    QByteArray bytes(62, '\0');
    const auto put32 = [&bytes](int at, qint32 value) { qToLittleEndian(value, bytes.data() + at); };
    const auto put16 = [&bytes](int at, qint16 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 62 + row * height);
    put32(10, 62);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    // One plane and one bit per pixel; the image size and a palette of two colours follow.
    put16(26, 1);
    put16(28, 1);
    put32(34, row * height);
    put32(46, 2);
    bytes[58] = '\xff';  // the second colour white; the first stays black
    bytes[59] = '\xff';
    bytes[60] = '\xff';
    // Pixel bytes of zero all pick the first palette entry.
    return bytes + QByteArray(row * height, '\0');
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Creates the directory first, since the fixture's book path is only a string until a file is
    // written there.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class WebViewTest : public testing::Test {
protected:
    WebViewTest()
    {
        // Shown at a fixed size, so the layout, scroll bar and page heights the tests read are
        // computed against a known width.
        view.resize(553, 425);
        view.show();
    }

    // Dispatches events until the view is idle (at most a few seconds), then a little longer, so
    // that pictures arrive too.
    void settle(int extraMs = 50)
    {
        // At most 300 steps of 10 ms (3 s) while a load runs or before its first event arrives.
        for (int i = 0; i < 300 && (view.loading() || events.list.isEmpty()); ++i)
            QTest::qWait(10);
        QTest::qWait(extraMs);
    }
    double pageHeight() { return view.document()->documentLayout()->documentSize().height(); }
    QString shown() const { return view.toPlainText(); }

    // Members are built in declaration order: dir comes before book, which reads its path, and
    // events comes after view, because its constructor connects to the view.
    QTemporaryDir dir;
    QString book = dir.path() + QStringLiteral("/manual/");
    TestHttpServer server;
    WebView view;
    Events events{view};
};

}  // namespace

TEST_F(WebViewTest, EventsComeThroughTheEventLoopOneCompletePerBegin)
{
    server.route("/a.htm", {200, html("primeira"), 0, 0, "text/html"});
    server.route("/lenta.htm", {200, html(QByteArray(20'000, 'x')), 2'000, 30, "text/html"});

    view.navigate(server.base() + "a.htm");
    // The extra comparison below shows that the final progress report comes just before the
    // complete.
    EXPECT_TRUE(events.list.isEmpty());  // nothing inside navigate
    settle();
    EXPECT_EQ(events.list.first(), "b");
    EXPECT_EQ(events.list.last(), "c");
    EXPECT_TRUE(events.list[events.list.size() - 2].startsWith("p"));
    EXPECT_TRUE(shown().contains("primeira"));

    // A newer navigation stops the running one, which still completes, before the new one begins.
    events.list.clear();
    view.navigate(server.base() + "lenta.htm");
    // Gives the slow page time to begin, so the second navigation meets a running load.
    QTest::qWait(50);
    ASSERT_TRUE(view.loading());
    view.navigate(server.base() + "a.htm");
    settle();
    // The first load is completed before the second begins; the two never interleave.
    EXPECT_EQ(events.beginsAndCompletes(), (QStringList{"b", "c", "b", "c"}));

    // A navigation replaced before it began raises nothing.
    events.list.clear();
    // Both calls return before the loop turns, so the first navigation never begins.
    view.navigate(server.base() + "lenta.htm");
    view.navigate(server.base() + "a.htm");
    settle();
    EXPECT_EQ(events.beginsAndCompletes(), (QStringList{"b", "c"}));
}

TEST_F(WebViewTest, StopCompletesTheRunningPageBeforeItReturns)
{
    server.route("/lenta.htm", {200, html(QByteArray(20'000, 'x')), 1'000, 50, "text/html"});
    view.navigate(server.base() + "lenta.htm");
    QTest::qWait(60);
    ASSERT_EQ(events.list.first(), "b");
    // stop emits downloadComplete before it returns, and nothing arrives later from the stopped
    // transfer.
    view.stop();
    EXPECT_EQ(events.list.last(), "c");
    EXPECT_FALSE(view.loading());
    const auto before = events.list.size();
    QTest::qWait(200);
    EXPECT_EQ(events.list.size(), before);
    view.stop();  // nothing running: nothing happens
    EXPECT_EQ(events.list.size(), before);
}

TEST_F(WebViewTest, AHandlerMayStopOrReplaceThePageFromInsideItsEvents)
{
    writeFile(book + "a.htm", html("primeira"));
    writeFile(book + "b.htm", html("segunda"));
    // Stop is called from inside the begin signal itself; the page still completes once, and its
    // text is never shown.
    auto stopAtBegin = QObject::connect(&view, &WebView::downloadBegin, &view, &WebView::stop);
    view.navigateLocal(book, "a.htm");
    settle();
    EXPECT_EQ(events.list, (QStringList{"b", "c"}));
    EXPECT_FALSE(shown().contains("primeira"));
    QObject::disconnect(stopAtBegin);

    events.list.clear();
    // Single-shot, so only the first progress report of a.htm replaces the page; b.htm's own
    // reports then navigate nowhere.
    QObject::connect(
        &view, &WebView::progressChange, &view, [this] { view.navigateLocal(book, "b.htm"); },
        Qt::SingleShotConnection);
    view.navigateLocal(book, "a.htm");
    settle();
    EXPECT_EQ(events.beginsAndCompletes(), (QStringList{"b", "c", "b", "c"}));
    EXPECT_TRUE(shown().contains("segunda"));
}

TEST_F(WebViewTest, APageThatCannotBeOpenedShowsTheViewsOwnPage)
{
    server.route("/grande.htm", {200, QByteArray(WebView::MaxBytes + 1, 'x'), 0, 0, "text/html"});
    server.route("/parada.htm", {200, html("começo"), 10, 60'000, "text/html"});
    // A short idle timeout lets a page that stops sending fail within settle's wait.
    view.setIdleTimeoutMs(300);
    // Three failures: a page with no route on the server, a body one byte over MaxBytes, and a
    // page that outlasts the idle timeout.
    for (const QString page : {"faltando.htm", "grande.htm", "parada.htm"}) {
        SCOPED_TRACE(page.toStdString());
        events.list.clear();
        view.navigate(server.base() + page);
        settle();
        EXPECT_TRUE(shown().startsWith("Não foi possível abrir a página")) << shown().toStdString();
        // The error page names the failed address in full, with the scheme the view added.
        EXPECT_TRUE(shown().contains("http://" + server.base() + page));
        EXPECT_EQ(events.beginsAndCompletes(), (QStringList{"b", "c"}));
    }
    // A missing local file gets the same error page, naming its path.
    view.navigateLocal(book, "nada.htm");
    settle();
    EXPECT_TRUE(shown().startsWith("Não foi possível abrir a página"));
    EXPECT_TRUE(shown().contains(book + "nada.htm"));
}

TEST_F(WebViewTest, UnicodeOnlyWhenTheHeaderOrAMetaTagSaysSo)
{
    const QString words = QStringLiteral("Ação e coração");
    struct Case {
        const char* name;
        QByteArray body;
        QByteArray contentType;
    };
    // Only the first three declare UTF-8; the last two carry the words in TextCodec's encoding and
    // are expected to show the same words.
    const Case cases[] = {
        {"header", html(words.toUtf8()), "text/html; charset=UTF-8"},
        {"meta", html(words.toUtf8(), "<meta charset=\"utf-8\">"), "text/html"},
        {"old meta",
         html(words.toUtf8(), "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"),
         "text/html"},
        {"neither", html(TextCodec::encode(words)), "text/html"},
        {"another charset", html(TextCodec::encode(words)), "text/html; charset=windows-1252"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("/p.htm", {200, c.body, 0, 0, c.contentType});
        events.list.clear();
        view.navigate(server.base() + "p.htm");
        settle();
        EXPECT_TRUE(shown().contains(words)) << shown().toStdString();
    }
}

TEST_F(WebViewTest, HostilePagesReadNothingAndLeadNowhere)
{
    // A large picture on disk, inside the book and outside it: shown only from inside.
    const QByteArray secret = pngOf(300, Qt::red);
    writeFile(dir.path() + "/segredo.png", secret);
    writeFile(book + "figura.png", secret);
    writeFile(book + "pagina.htm", html("dentro"));
    writeFile(dir.path() + "/fora.htm", html("fora"));
    // Symbolic links whose names lie inside the book but point outside it; the test expects both
    // refused.
    ASSERT_TRUE(QFile::link(dir.path() + "/segredo.png", book + "atalho.png"));
    ASSERT_TRUE(QFile::link(dir.path() + "/fora.htm", book + "atalho.htm"));
    // An absolute path to the outside picture, used below both as a file URL and as a bare path in
    // a web page.
    const QByteArray outside = QDir(dir.path()).absoluteFilePath("segredo.png").toUtf8();

    struct Case {
        const char* name;
        bool local;
        QByteArray page;
        const char* link;  // clicked; nullptr: none
    };
    const Case cases[] = {
        {"file picture in a web page", false, "<img src=\"file://" + outside + "\">", nullptr},
        {"path picture in a web page", false, "<img src=\"" + outside + "\">", nullptr},
        {"file link in a web page", false, "texto", "file:///etc/passwd"},
        {"script link", false, "texto", "javascript:alert(1)"},
        {"mail link", false, "texto", "mailto:mestre@example.com"},
        {"picture above the book", true, "<img src=\"../segredo.png\">", nullptr},
        {"picture linked out of the book", true, "<img src=\"atalho.png\">", nullptr},
        {"page above the book", true, "texto", "../fora.htm"},
        {"page linked out of the book", true, "texto", "atalho.htm"},
        {"web link from the book", true, "texto", "http://127.0.0.1:9/x.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.list.clear();
        if (c.local) {
            writeFile(book + "hostil.htm", html(c.page));
            view.navigateLocal(book, "hostil.htm");
        } else {
            server.route("/hostil.htm", {200, html(c.page), 0, 0, "text/html"});
            view.navigate(server.base() + "hostil.htm");
        }
        settle();
        // Had the 300-pixel picture been read, the page would be taller than 200.
        EXPECT_LT(pageHeight(), 200) << "a 300-pixel picture was read";
        if (c.link) {
            events.list.clear();
            // Emitting anchorClicked acts as a click; an empty event list afterwards means no
            // navigation began.
            emit view.anchorClicked(QUrl(QString::fromLatin1(c.link)));
            QTest::qWait(100);
            EXPECT_TRUE(events.list.isEmpty()) << events.list.join(' ').toStdString();
        }
    }

    // The same picture and page from inside the book are shown and followed.
    writeFile(book + "boa.htm", html("<img src=\"figura.png\"><a href=\"pagina.htm\">ir</a>"));
    events.list.clear();
    view.navigateLocal(book, "boa.htm");
    settle();
    // Inside the book the same picture is drawn, so the page exceeds its 300 pixels.
    EXPECT_GT(pageHeight(), 300);
    emit view.anchorClicked(QUrl("pagina.htm"));
    settle();
    EXPECT_TRUE(shown().contains("dentro"));
}

TEST_F(WebViewTest, ScriptsAreNeverRun)
{
    server.route(
        "/script.htm",
        {200, html("<p>texto</p><script>document.write('ESCRITO')</script>", "<script>var x;</script>"), 0, 0,
         "text/html"});
    view.navigate(server.base() + "script.htm");
    settle();
    EXPECT_TRUE(shown().contains("texto"));
    // Neither script ran, since the text it would have written is absent.
    EXPECT_FALSE(shown().contains("ESCRITO"));
}

TEST_F(WebViewTest, WebPicturesArriveLaterAndTakeTheirPlace)
{
    server.route("/livro/figura.png", {200, pngOf(300, Qt::blue), 0, 0, "image/png"});
    server.route("/livro/p.htm", {200, html("<img src=\"figura.png\">"), 0, 0, "text/html"});
    view.navigate(server.base() + "livro/p.htm");
    // An extra 300 ms, because pictures are fetched after the page completes.
    settle(300);
    EXPECT_GT(pageHeight(), 300);
    EXPECT_EQ(events.beginsAndCompletes(), (QStringList{"b", "c"}));  // pictures raise no events
}

TEST_F(WebViewTest, APageAndItsPictureFromANamedHostArriveWithTheHostsName)
{
    // The view looks the name up itself and connects to the address: the host still sees its name.
    server.route("/livro/figura.png", {200, pngOf(300, Qt::blue), 0, 0, "image/png"});
    server.route("/livro/p.htm", {200, html("<p>texto</p><img src=\"figura.png\">"), 0, 0, "text/html"});
    const QByteArray host = "localhost:" + QByteArray::number(server.port());
    // No scheme is given, and the host is the name localhost with the server's port.
    view.navigate(QString::fromLatin1(host) + "/livro/p.htm");
    settle(300);
    EXPECT_TRUE(shown().contains("texto"));
    EXPECT_GT(pageHeight(), 300);
    // Two requests, the page and its picture, each carrying the name and port in its host header,
    // not the address.
    ASSERT_EQ(server.seen().size(), 2);
    for (const auto& seen : server.seen())
        EXPECT_EQ(seen.headers.value("host"), host) << seen.target.toStdString();
}

TEST_F(WebViewTest, APictureWithMorePixelsThanAnyPictureMayHaveIsNotShown)
{
    // 2 MB on the wire, one pixel row past 4096 x 4096; the same kind of picture within it is shown.
    server.route("/livro/grande.bmp", {200, monochromeBitmap(8192, 2049), 0, 0, "image/bmp"});
    server.route("/livro/menor.bmp", {200, monochromeBitmap(256, 400), 0, 0, "image/bmp"});
    for (const auto& [name, shown] : {std::pair{"grande.bmp", false}, std::pair{"menor.bmp", true}}) {
        SCOPED_TRACE(name);
        const QByteArray page = "/livro/" + QByteArray(name) + ".htm";
        server.route(page, {200, html("<img src=\"" + QByteArray(name) + "\">"), 0, 0, "text/html"});
        events.list.clear();
        view.navigate(server.base() + page.mid(1));
        settle(500);
        if (shown) {
            // Drawn, the 400-pixel picture makes the page taller than 400; refused, the page stays
            // under 200.
            EXPECT_GT(pageHeight(), 400);
        } else {
            EXPECT_LT(pageHeight(), 200);
        }
    }
}

TEST_F(WebViewTest, APagesPicturesKeepToItsTotalsOfPixelsAndOfDownloadsAtOnce)
{
    // Six pictures of 4096 x 4096, each within the bounds of a picture and small on the wire: four
    // of them fill the page's total of decoded pixels, the other two are not drawn.
    QImage flat(4096, 4096, QImage::Format_RGB32);
    flat.fill(Qt::darkBlue);
    QByteArray big;
    QBuffer out(&big);
    out.open(QIODevice::WriteOnly);
    // A flat colour at JPEG quality 10 compresses small however many pixels it has.
    flat.save(&out, "JPEG", 10);
    QByteArray tags;
    for (const char name : QByteArray("abcdef")) {
        server.route("/livro/" + QByteArray(1, name) + ".jpg", {200, big, 0, 0, "image/jpeg"});
        tags += "<img src=\"" + QByteArray(1, name) + ".jpg\"><br>";
    }
    server.route("/livro/grandes.htm", {200, html(tags), 0, 0, "text/html"});
    view.navigate(server.base() + "livro/grandes.htm");
    // Waits up to 5 s for four pictures to be laid out.
    for (int i = 0; i < 500 && pageHeight() < 4 * 4096; ++i)
        QTest::qWait(10);
    settle(300);
    // The page allowance is four 4096 x 4096 pictures at 4 bytes per pixel, 268,435,456 bytes, so
    // a fifth does not fit.
    static_assert(WebView::PagePixelBytes == 4 * qint64(4096) * 4096 * 4);
    EXPECT_GE(pageHeight(), 4 * 4096);
    // A height below five pictures shows that the fifth and sixth were not drawn.
    EXPECT_LT(pageHeight(), 5 * 4096);
    // Seven requests: the page and all six pictures, which are still fetched even though two are
    // not drawn.
    EXPECT_EQ(server.seen().size(), 7);

    // Twenty slow pictures: no more than PicturesAtOnce are asked for at once, and the others
    // still come in their turn.
    tags.clear();
    for (int k = 0; k < 20; ++k) {
        const QByteArray name = QByteArray::number(k) + ".bmp";
        server.route("/livro/" + name, {200, monochromeBitmap(256, 100), 1100, 150, "image/bmp"});
        tags += "<img src=\"" + name + "\"><br>";
    }
    server.route("/livro/lentas.htm", {200, html(tags), 0, 0, "text/html"});
    const qsizetype before = server.seen().size();
    // Requests made since this page, less one for the page itself.
    const auto asked = [&] { return int(server.seen().size() - before) - 1; };
    view.navigate(server.base() + "livro/lentas.htm");
    // Waits until PicturesAtOnce pictures were requested, then 100 ms more, in which no further
    // request may appear.
    for (int i = 0; i < 200 && asked() < WebView::PicturesAtOnce; ++i)
        QTest::qWait(10);
    QTest::qWait(100);
    EXPECT_EQ(asked(), WebView::PicturesAtOnce);
    for (int i = 0; i < 500 && pageHeight() < 20 * 100; ++i)
        QTest::qWait(10);
    // All twenty pictures, 100 pixels high each, end up laid out, and each was requested once.
    EXPECT_GE(pageHeight(), 20 * 100);
    EXPECT_EQ(asked(), 20);
}

TEST_F(WebViewTest, ALocalPageOpensAtItsAnchorAndLinksWithinItScroll)
{
    QByteArray body = "<p><a href=\"#fim\">ao fim</a></p>";
    for (int i = 0; i < 200; ++i)
        body += "<p>linha</p>";
    body += "<p><a name=\"fim\"></a>fim</p>";
    writeFile(book + "longa.htm", html(body));
    // The fragment after the file name scrolls to the named anchor once the page is laid out.
    view.navigateLocal(book, "longa.htm#fim");
    settle();
    EXPECT_GT(view.verticalScrollBar()->value(), 0);

    view.verticalScrollBar()->setValue(0);
    events.list.clear();
    // A fragment alone scrolls within the current page at once, with no load and so no events.
    emit view.anchorClicked(QUrl("#fim"));
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(events.list.isEmpty());  // the same page: nothing is loaded
}

TEST_F(WebViewTest, TheLoginGoesOnlyToItsHostAndTheProxyIsUsed)
{
    TestHttpServer elsewhere;
    elsewhere.route("/b.htm", {200, html("b"), 0, 0, "text/html"});
    server.route("/a.htm", {200, html("a"), 0, 0, "text/html"});
    // The same machine by another name is another host.
    server.redirect("/vai.htm", "http://localhost:" + QByteArray::number(elsewhere.port()) + "/b.htm");
    view.setAccess([] { return WebView::Access{{}, "80", "127.0.0.1", "autor", "segredo"}; });

    view.navigate(server.base() + "a.htm");
    settle();
    view.navigate(server.base() + "vai.htm");
    settle();
    EXPECT_TRUE(shown().contains("b"));
    ASSERT_EQ(server.seen().size(), 2);
    // Basic authentication: base64 of user and password joined by a colon.
    EXPECT_EQ(server.seen()[0].headers.value("authorization"),
              "Basic " + QByteArray("autor:segredo").toBase64());
    ASSERT_EQ(elsewhere.seen().size(), 1);
    EXPECT_FALSE(elsewhere.seen()[0].headers.contains("authorization"));
    EXPECT_EQ(server.seen()[0].headers.value("user-agent"), "Mozilla/3.0 (compatible)");

    // Through a proxy, to a host that only the proxy knows.
    const QString port = QString::number(server.port());
    view.setAccess([port] { return WebView::Access{"127.0.0.1", port, {}, {}, {}}; });
    // A .invalid name never resolves, so the page can only come through the proxy, whose request
    // target carries the full URL.
    view.navigate("talewyn-nowhere.invalid/a.htm");
    settle();
    EXPECT_TRUE(shown().contains("a"));
    EXPECT_EQ(server.seen().last().target, "http://talewyn-nowhere.invalid/a.htm");
}

TEST_F(WebViewTest, APageOfThousandsOfNestedTablesIsShownWithItsText)
{
    // Unbounded, the view's layout runs out of stack on it.
    writeFile(book + "mesas.htm", EbookTestSupport::nestedTables(5000, "fim das mesas"));
    // The page still completes once, with its innermost text shown, instead of failing.
    view.navigateLocal(book, "mesas.htm");
    settle();
    EXPECT_TRUE(shown().contains("fim das mesas"));
    EXPECT_EQ(events.beginsAndCompletes(), (QStringList{"b", "c"}));
}

TEST_F(WebViewTest, APageOfOneLongWordIsShownWithinSeconds)
{
    // Unbounded, the view lays a word out in time growing with its length squared: 4 MiB would take
    // twenty minutes. A plain text page takes the same breaks.
    const QByteArray letters =
        QByteArray("abcdefghijklmnopqrstuvwxyz").repeated(int(WebView::MaxBytes / 26) - 4);
    const struct {
        const char* page;
        QByteArray word;
        QByteArray bytes;
    } cases[] = {{"palavra.htm", letters, html(letters)},
                 {"palavra.txt", letters.left(100'000), letters.left(100'000)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        writeFile(book + c.page, c.bytes);
        QElapsedTimer clock;
        clock.start();
        view.navigateLocal(book, c.page);
        settle();
        EXPECT_LT(clock.elapsed(), 10'000);
        // The whole word, with a break every so often, wrapped as a long line.
        QString text = shown();
        // A zero-width space comes after every PageWordLength characters. A word exactly
        // PageWordLength long gets none and one character more gets one, hence (size - 1) /
        // PageWordLength.
        EXPECT_EQ(text.count(QChar(0x200B)), (c.word.size() - 1) / InputLimits::PageWordLength);
        // With the breaks removed, the text is the word unchanged.
        EXPECT_TRUE(text.remove(QChar(0x200B)) == QLatin1String(c.word));
        // More than one pixel of height per 200 characters shows that the word was wrapped over
        // many lines.
        EXPECT_GT(pageHeight(), double(c.word.size()) / 200);
    }
}

TEST(Gauge, KeepsItsPositionInsideTheRange)
{
    Gauge gauge;
    struct Case {
        qint64 maximum, position, shown;
        double fraction;
    };
    // A position is clamped into 0..maximum, and a maximum of zero or below pins it at 0 with
    // fraction 0; position 1 of 4 gives 0.25.
    const Case cases[] = {{100, 50, 50, 0.5}, {100, 150, 100, 1.0}, {100, -5, 0, 0.0},
                          {0, 10, 0, 0.0},    {-1, 10, 0, 0.0},     {4, 1, 1, 0.25}};
    for (const Case& c : cases) {
        gauge.setMaximum(c.maximum);
        gauge.setPosition(c.position);
        EXPECT_EQ(gauge.position(), c.shown);
        EXPECT_DOUBLE_EQ(gauge.fraction(), c.fraction);
    }
}
