/*
 * Runs DownloadFile against a local TestHttpServer through a real QtHttpFetcher and checks both
 * the returned DownloadResult and what is left in a temporary folder afterwards. The fixture owns
 * the temporary directory, the server and one fetcher shared by every download in a test, so
 * deadlines and signal connections set on it apply to each call. Most tests first seed an old file
 * with write, which shows whether a download replaced it, emptied it, kept it or removed it. The
 * server's seen() list of requests lets tests prove that a refused download sent nothing at all.
 */
#include "DownloadFile.h"
#include "EventError.h"
#include "InputLimits.h"
#include "QtHttpFetcher.h"
#include "QtPrinters.h"
#include "TestHttpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

class DownloadFileTest : public testing::Test {
protected:
    // Builds the base from the server's address plus "livro/" and always uses the fixture's folder
    // and fetcher.
    QString get(const QString& name, const DownloadSettings& settings = {})
    {
        return DownloadFile(fetcher, folder, server.base() + "livro/", name, settings);
    }
    // folder already ends in '/', so plain concatenation gives the full path.
    QString path(const QString& name) const { return folder + name; }
    QByteArray contents(const QString& name) const
    {
        QFile file(path(name));
        // A file that cannot be opened reads as "<nenhum>", while an existing empty file reads as
        // an empty array, so the tables can tell a missing file from an emptied one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<nenhum>");
    }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        // A fatal assertion here only returns from this helper; the calling test goes on running.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Only plain files are listed, so a partial or temporary file left beside the target shows up
    // in the count.
    QStringList files() const { return QDir(folder).entryList(QDir::Files); }

    QTemporaryDir dir;
    // Initialised after dir because members are built in declaration order and dir is declared
    // first.
    QString folder = dir.path() + u'/';
    TestHttpServer server;
    QtHttpFetcher fetcher;
};

}  // namespace

TEST_F(DownloadFileTest, ResultsAndWhatIsLeftOfAnOldFile)
{
    // Binding to port 0 gets a free port from the system; closing it at once leaves a port where
    // connections are refused, for the "no connection" case.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    server.route("/livro/indice.txt", {200, "Capa:0000.htm\r\n", 0, 0});
    server.route("/livro/vazio.txt", {200, {}, 0, 0});
    server.route("/livro/erro.txt", {500, {}, 0, 0});

    struct Case {
        const char* name;
        QString file;
        QString base;
        QString result;
        QByteArray left;  // "<nenhum>": no file
    };
    const QString here = server.base() + "livro/";
    // In this table only "whole body" replaces the old file and only "empty body" leaves one
    // behind, emptied; every other result removes it.
    const Case cases[] = {
        {"whole body", "indice.txt", here, DownloadResult::Ok, "Capa:0000.htm\r\n"},
        {"empty body", "vazio.txt", here, DownloadResult::NotFound, ""},
        {"error page", "faltando.txt", here, DownloadResult::Failed, "<nenhum>"},  // 404 "sem rota"
        {"empty error", "erro.txt", here, DownloadResult::NotFound, "<nenhum>"},
        {"no connection", "indice.txt", QStringLiteral("127.0.0.1:%1/").arg(closedPort),
         DownloadResult::NotFound, "<nenhum>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from the same old content, so what is left is due to this download
        // alone.
        write(c.file, "arquivo antigo");
        EXPECT_EQ(DownloadFile(fetcher, folder, c.base, c.file, {}), c.result);
        EXPECT_EQ(contents(c.file), c.left);
        // Also catches any second file left next to the target: 0 files when the sentinel is
        // expected, otherwise exactly 1.
        EXPECT_EQ(files().size(), c.left == "<nenhum>" ? 0 : 1) << files().join(", ").toStdString();
        // Clears the folder so the next case starts empty.
        QFile::remove(path(c.file));
    }
}

TEST_F(DownloadFileTest, LoginAndProxyComeFromTheSettings)
{
    server.route("/livro/indice.txt", {200, "x", 0, 0});
    // The first settings field is left empty while a port and a login are given; the request must
    // carry a Basic header built from user:password, and the one with default settings none.
    EXPECT_EQ(get("indice.txt", {{}, "80", "autor", "segredo"}), DownloadResult::Ok);
    EXPECT_EQ(get("indice.txt"), DownloadResult::Ok);
    ASSERT_EQ(server.seen().size(), 2);
    EXPECT_EQ(server.seen()[0].headers.value("authorization"),
              "Basic " + QByteArray("autor:segredo").toBase64());
    EXPECT_FALSE(server.seen()[1].headers.contains("authorization"));

    // Through the proxy, to a host that only the proxy knows.
    const QString port = QString::number(server.port());
    // A .invalid host never resolves, so reaching the server at all shows that the request went
    // through the proxy settings.
    EXPECT_EQ(DownloadFile(fetcher, folder, "talewyn-nowhere.invalid/livro/", "indice.txt",
                           {"127.0.0.1", port, {}, {}}),
              DownloadResult::Ok);
    ASSERT_EQ(server.seen().size(), 3);
    EXPECT_EQ(server.seen()[2].target, "http://talewyn-nowhere.invalid/livro/indice.txt");
}

TEST_F(DownloadFileTest, AProxyPortThatIsNoPortSendsNothingAndTouchesNothing)
{
    // Empty, zero, above 65535, not a number and negative: each must be refused before any
    // connection is made.
    for (const QString port : {"", "0", "65536", "oitenta", "-1"}) {
        SCOPED_TRACE(port.toStdString());
        write("indice.txt", "antigo");
        EXPECT_EQ(get("indice.txt", {"127.0.0.1", port, {}, {}}), DownloadResult::Failed);
        EXPECT_EQ(contents("indice.txt"), "antigo");
    }
    // No request reached the server for any of the five ports.
    EXPECT_TRUE(server.seen().isEmpty());
}

TEST_F(DownloadFileTest, AnAbortedDownloadLeavesNoFile)
{
    server.route("/livro/lento.jpg", {200, QByteArray(50'000, 'x'), 500, 20});
    write("lento.jpg", "antigo");
    // Aborts the fetcher as soon as the first piece of body arrives.
    QObject::connect(&fetcher, &HttpFetcher::documentData, &fetcher, &HttpFetcher::abort);
    EXPECT_EQ(get("lento.jpg"), DownloadResult::Failed);  // part of a body had arrived
    // The old file is gone too, not only the partial download.
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(DownloadFileTest, AFileThatCannotBeCreatedEndsTheCallersWork)
{
    // A plain file where the folder should be: nothing can be created inside it (also for root).
    write("pasta", "um arquivo");
    server.route("/livro/indice.txt", {200, "x", 0, 0});
    try {
        // The target folder is a path under a plain file, so creating the file fails.
        DownloadFile(fetcher, path("pasta") + u'/', server.base() + "livro/", "indice.txt", {});
        ADD_FAILURE() << "no error";
    } catch (const EventError& error) {
        EXPECT_TRUE(error.text().contains("indice.txt")) << error.text().toStdString();
    }
    // The failure comes before any request is sent.
    EXPECT_TRUE(server.seen().isEmpty());
}

TEST_F(DownloadFileTest, ADownloadAskedForInsideAnotherOnesWaitFailsAndLeavesBothAlone)
{
    const QByteArray body(20'000, 'b');
    server.route("/livro/lento.jpg", {200, body, 2'000, 10});
    server.route("/livro/outro.jpg", {200, "outro", 0, 0});
    write("outro.jpg", "cópia em uso");
    std::optional<QString> inner;
    // Runs inside the outer download's wait; the optional guard makes only one nested attempt
    // although documentData fires many times.
    QObject::connect(&fetcher, &HttpFetcher::documentData, [&] {
        if (!inner)
            inner = get("outro.jpg");
    });

    // The outer download still finishes whole even though the inner one was asked for during its
    // wait.
    EXPECT_EQ(get("lento.jpg"), DownloadResult::Ok);
    EXPECT_EQ(contents("lento.jpg"), body);
    ASSERT_TRUE(inner.has_value());
    EXPECT_EQ(*inner, DownloadResult::Failed);
    EXPECT_EQ(contents("outro.jpg"), "cópia em uso");
    // The inner call sent no request of its own.
    EXPECT_EQ(server.seen().size(), 1);
}

TEST_F(DownloadFileTest, QuittingTheProgramMidDownloadLeavesNoFile)
{
    server.route("/livro/lento.jpg", {200, QByteArray(50'000, 'x'), 500, 20});
    std::optional<QString> result;
    // SingleShotConnection disconnects after the first emission, so quit is requested only once.
    QObject::connect(&fetcher, &HttpFetcher::documentData, qApp, &QCoreApplication::quit,
                     Qt::SingleShotConnection);
    // Started from the event loop so that exec is running when quit is requested mid-transfer.
    QTimer::singleShot(0, [&] { result = get("lento.jpg"); });
    QCoreApplication::exec();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, DownloadResult::Failed);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(DownloadFileTest, AFileLargerThanADownloadMayBeFailsAndLeavesNothing)
{
    // The bound every caller shares: a game file, an index or an address list alike.
    server.route("/livro/sem-fim.jpg", {200, QByteArray(64 * 1024, 'x'), 0, 0, {}, true});
    // This route's body is only five bytes, but its last field is set past
    // InputLimits::DownloadBytes, so the refusal comes from that figure and not from the bytes
    // received.
    server.route("/livro/anunciado.jpg", {200, "pouco", 0, 0, {}, false, InputLimits::DownloadBytes + 1});
    for (const QString name : {"sem-fim.jpg", "anunciado.jpg"}) {
        SCOPED_TRACE(name.toStdString());
        write(name, "arquivo antigo");
        EXPECT_EQ(get(name), DownloadResult::Failed);
        EXPECT_TRUE(files().isEmpty()) << files().join(", ").toStdString();
    }
    // Shows that the transfer is cut off instead of being read to its end.
    EXPECT_LT(server.sentBytes(), 4 * InputLimits::DownloadBytes);
}

TEST_F(DownloadFileTest, ADownloadPastItsDeadlineFailsAndTheNextOneIsMade)
{
    server.route("/livro/gotas.jpg", {200, QByteArray(100'000, 'g'), 1, 20});
    server.route("/livro/indice.txt", {200, "Capa:0000.htm\r\n", 0, 0});
    // The test expects the 100 000-byte route not to finish within 400 ms on this fetcher.
    fetcher.setDeadlineMs(400);
    EXPECT_EQ(get("gotas.jpg"), DownloadResult::Failed);
    EXPECT_TRUE(files().isEmpty());
    // A download that ran past its deadline leaves the same fetcher usable for the next one.
    EXPECT_EQ(get("indice.txt"), DownloadResult::Ok);
    EXPECT_EQ(contents("indice.txt"), "Capa:0000.htm\r\n");
}
