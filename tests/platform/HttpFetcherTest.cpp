/*
 * Tests for QtHttpFetcher against a local TestHttpServer. get() returns only when the download has
 * ended, emitting documentBegin, documentData and documentEnd on the way. The body goes to a
 * temporary file and replaces the target only on success: on any failure the old content stays and
 * no other file is left in the folder. The tests cover headers, Basic login and where it may go
 * across redirects, proxies, abort and program quit, refusal of a second get while one runs, idle
 * and total time limits, bounds on the body and on the head, malformed responses, and the mode of
 * created files. Requests are built by position as address, proxy host, proxy port, user,
 * password, with maxBytes set by name.
 */
#include "QtHttpFetcher.h"
#include "TestHttpServer.h"
#include "TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <sys/stat.h>

namespace {

using Outcome = HttpFetcher::Outcome;

// Byte i is i * 7 mod 256; since 7 and 256 share no factor, each run of 256 bytes holds every
// value once, so a dropped, repeated or shifted block changes the bytes. For example, byte 37 is
// 259 mod 256 = 3.
QByteArray everyByte(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 256);
    return bytes;
}

// A missing file reads as "<missing>" rather than as empty, so it can never match an expected
// empty body or "antigo".
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Records the document events in order: "b", "d<received>/<total>", "e".
struct EventLog {
    // Each event as a short string: "b" for begin, "d" with received and total bytes, and "e" for
    // end.
    QStringList events;
    explicit EventLog(HttpFetcher& fetcher)
    {
        QObject::connect(&fetcher, &HttpFetcher::documentBegin, [this] { events << "b"; });
        QObject::connect(&fetcher, &HttpFetcher::documentData, [this](qint64 received, qint64 total) {
            events << QStringLiteral("d%1/%2").arg(received).arg(total);
        });
        QObject::connect(&fetcher, &HttpFetcher::documentEnd, [this] { events << "e"; });
    }
};

class HttpFetcherTest : public testing::Test {
protected:
    // The server's base has no scheme and ends in a slash, so at("a.jpg") is base + "a.jpg". With
    // an empty proxy host no proxy is used.
    HttpFetcher::Request at(const char* path) const { return {server.base() + path, {}, 80, {}, {}}; }
    QString target(const char* name = "arquivo.jpg") const { return dir.filePath(name); }
    // Only files are listed, so a leftover temporary file next to the target makes the list
    // differ.
    QStringList folder() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
    TestHttpServer server;
    QtHttpFetcher fetcher;
};

TEST_F(HttpFetcherTest, FileArrivesWholeWithTheFixedHeadersAndEvents)
{
    // 200,000 bytes span many reads, so the events include several "d" steps before the last one.
    const QByteArray body = everyByte(200'000);
    server.route("/jogo/mapa.jpg", {200, body, 0, 0});
    EventLog log(fetcher);

    const auto result = fetcher.get(at("jogo/mapa.jpg"), target());

    ASSERT_EQ(result.outcome, Outcome::Ok) << result.error.toStdString();
    EXPECT_EQ(result.httpStatus, 200);
    EXPECT_EQ(result.received, body.size());
    EXPECT_EQ(readAll(target()), body);
    EXPECT_EQ(folder(), QStringList{"arquivo.jpg"});  // no temporary file left behind

    ASSERT_EQ(server.seen().size(), 1);
    const auto& seen = server.seen().first();
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.target, "/jogo/mapa.jpg");
    EXPECT_EQ(seen.headers.value("user-agent"), "Mozilla/3.0 (compatible)");
    EXPECT_EQ(seen.headers.value("accept"), "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    EXPECT_FALSE(seen.headers.contains("authorization"));
    EXPECT_FALSE(seen.headers.contains("pragma"));

    ASSERT_GE(log.events.size(), 3);
    EXPECT_EQ(log.events.first(), "b");
    // The last data event comes just before "e" and reports the whole body as both received and
    // total.
    EXPECT_EQ(log.events[log.events.size() - 2], QStringLiteral("d%1/%1").arg(body.size()));
    EXPECT_EQ(log.events.last(), "e");
}

TEST_F(HttpFetcherTest, AnAddressWithTheHttpSchemeIsFetchedAsIs)
{
    server.route("/a.txt", {200, "abc", 0, 0});
    // The scheme is matched regardless of case and is not added a second time.
    const auto result = fetcher.get({"HTTP://" + server.base() + "a.txt", {}, 80, {}, {}}, target());
    EXPECT_EQ(result.outcome, Outcome::Ok) << result.error.toStdString();
    EXPECT_EQ(readAll(target()), "abc");
}

TEST_F(HttpFetcherTest, EmptyBodyIsAnEmptyFile)
{
    server.route("/vazio.txt", {200, {}, 0, 0});
    EventLog log(fetcher);

    const auto result = fetcher.get(at("vazio.txt"), target("vazio.txt"));

    ASSERT_EQ(result.outcome, Outcome::Ok) << result.error.toStdString();
    EXPECT_EQ(result.received, 0);
    ASSERT_TRUE(QFile::exists(target("vazio.txt")));
    EXPECT_EQ(QFile(target("vazio.txt")).size(), 0);
    // An empty body gives begin and end with no data event between them.
    EXPECT_EQ(log.events, (QStringList{"b", "e"}));
}

TEST_F(HttpFetcherTest, FailuresLeaveTheOldTargetWhole)
{
    // The port is bound and then released, so nothing listens on it when the fetch runs and the
    // connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    server.route("/erro.txt", {500, "falhou", 0, 0});

    struct Case {
        const char* name;
        QString url;
        Outcome outcome;
        int status;
        qint64 received;
    };
    // received counts an error page's bytes too, as in the 6 bytes of "falhou"; the .invalid name
    // never resolves, and an address with no host is refused before any connection.
    const Case cases[] = {
        {"missing file", server.base() + "nada.jpg", Outcome::HttpError, 404, 8},
        {"server error", server.base() + "erro.txt", Outcome::HttpError, 500, 6},
        {"no connection", QStringLiteral("127.0.0.1:%1/a.jpg").arg(closedPort), Outcome::NetworkError, 0, 0},
        {"name error", "talewyn-nowhere.invalid/a.jpg", Outcome::NetworkError, 0, 0},
        {"no host", "/a.jpg", Outcome::InvalidUrl, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old content is rewritten for each case so every case checks that a failure leaves
        // it.
        writeAll(target(), "antigo");
        const auto result = fetcher.get({c.url, {}, 80, {}, {}}, target());
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.httpStatus, c.status);
        EXPECT_EQ(result.received, c.received);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(readAll(target()), "antigo");
        EXPECT_EQ(folder(), QStringList{"arquivo.jpg"});
        EXPECT_FALSE(fetcher.busy());
    }
}

TEST_F(HttpFetcherTest, OnlyHttpIsEverFetched)
{
    const QString secret = dir.filePath("segredo.txt");
    writeAll(secret, "segredo");
    // A file: address must not be read, and the target must not be created from it.
    const auto result = fetcher.get({"file://" + secret, {}, 80, {}, {}}, target());
    EXPECT_NE(result.outcome, Outcome::Ok);
    EXPECT_FALSE(QFile::exists(target()));
}

TEST_F(HttpFetcherTest, UnwritableTargetFailsBeforeAnythingIsSent)
{
    server.route("/a.jpg", {200, "abc", 0, 0});
    // The target's folder does not exist, so the file cannot be opened and the server sees no
    // request.
    const auto result = fetcher.get(at("a.jpg"), dir.filePath("sem-pasta/a.jpg"));
    EXPECT_EQ(result.outcome, Outcome::FileError);
    EXPECT_TRUE(result.error.contains("sem-pasta"));
    EXPECT_TRUE(server.seen().isEmpty());
}

TEST_F(HttpFetcherTest, BasicLoginIsSentWhenAUserIsSet)
{
    server.route("/livro/indice.txt", {200, "Capa:0000.htm", 0, 0});
    auto request = at("livro/indice.txt");
    request.user = "mestre";
    request.password = QStringLiteral("ç:senha");

    const auto result = fetcher.get(request, target("indice.txt"));

    ASSERT_EQ(result.outcome, Outcome::Ok) << result.error.toStdString();
    ASSERT_EQ(server.seen().size(), 1);
    // TextCodec turns ç into the single byte 0xE7, and Basic login is the base64 of those bytes;
    // the colon inside the password is sent as it is.
    const QByteArray login = TextCodec::encode(QStringLiteral("mestre:ç:senha"));
    EXPECT_EQ(login, "mestre:\xe7:senha");
    EXPECT_EQ(server.seen().first().headers.value("authorization"), "Basic " + login.toBase64());
}

TEST_F(HttpFetcherTest, ALoginNeverFollowsARedirectToAnotherHost)
{
    TestHttpServer elsewhere;
    elsewhere.route("/indice.txt", {200, "Capa:0000.htm", 0, 0});
    server.redirect("/livro/indice.txt", "http://" + elsewhere.base().toLatin1() + "indice.txt");

    // The same redirect is fetched without and then with a login: without one it is followed, and
    // with one it fails and the other host never sees Authorization.
    for (const bool withLogin : {false, true}) {
        auto request = at("livro/indice.txt");
        if (withLogin) {
            request.user = "mestre";
            request.password = "segredo";
        }
        const auto result = fetcher.get(request, target("indice.txt"));
        if (!withLogin) {
            EXPECT_EQ(result.outcome, Outcome::Ok) << "a plain download follows the redirect";
            continue;
        }
        EXPECT_NE(result.outcome, Outcome::Ok);
        for (const auto& seen : elsewhere.seen())
            EXPECT_FALSE(seen.headers.contains("authorization"));
    }
}

TEST_F(HttpFetcherTest, ANamedHostGetsTheSameBytesAndItsOwnNameInEveryRequest)
{
    // The name is looked up by the fetcher and the connection made to the address found: the host
    // still sees its own name, and redirects and texts still speak of it.
    const QByteArray body = everyByte(70'000);
    // The host is named "localhost" plus the port, so the fetcher must resolve it itself and still
    // send that name.
    const QString named = QStringLiteral("localhost:%1").arg(server.port());
    const QByteArray host = named.toLatin1();
    server.route("/jogo/mapa.jpg", {200, body, 0, 0});
    server.redirect("/velho.jpg", "/jogo/mapa.jpg");
    // An absolute redirect back to the same named host counts as the same host, so a login may
    // follow it.
    server.redirect("/absoluto.jpg", "http://" + host + "/jogo/mapa.jpg");

    struct Case {
        const char* what;
        const char* path;
        QString user;
        int requests;
    };
    const Case cases[] = {
        {"a plain download", "jogo/mapa.jpg", {}, 1},
        {"a redirect to a path of the same host", "velho.jpg", {}, 2},
        {"a login through a redirect to the same named host", "absoluto.jpg", "mestre", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype before = server.seen().size();
        // The password is always "segredo", but only a non-empty user makes the fetcher send
        // Authorization, as the first case checks.
        const auto result = fetcher.get({named + "/" + c.path, {}, 80, c.user, "segredo"}, target());

        ASSERT_EQ(result.outcome, Outcome::Ok) << result.error.toStdString();
        EXPECT_EQ(result.received, body.size());
        EXPECT_EQ(readAll(target()), body);
        // A redirect costs exactly one request more: 2 instead of 1.
        ASSERT_EQ(server.seen().size() - before, c.requests);
        for (qsizetype i = before; i < server.seen().size(); ++i) {
            const auto& seen = server.seen()[i];
            // The Host header carries the name and port as asked, never the resolved address.
            EXPECT_EQ(seen.headers.value("host"), host);
            EXPECT_EQ(seen.headers.contains("authorization"), !c.user.isEmpty());
        }
        EXPECT_EQ(server.seen().last().target, "/jogo/mapa.jpg");
    }

    // A failure names the host as it was asked for, not its address.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    const auto refused =
        fetcher.get({QStringLiteral("localhost:%1/a.jpg").arg(closedPort), {}, 80, {}, {}}, target());
    EXPECT_EQ(refused.outcome, Outcome::NetworkError);
    // The error names the host as given, not the address it resolved to.
    EXPECT_EQ(refused.error, "Conexão recusada por localhost");
}

TEST_F(HttpFetcherTest, RedirectsOutsideTheWebOrWithoutEndAreRefused)
{
    server.redirect("/arquivo.jpg", "file:///etc/passwd");
    // The first target points outside HTTP; the second redirects to itself and would never end.
    server.redirect("/laco.jpg", "/laco.jpg");
    for (const char* path : {"arquivo.jpg", "laco.jpg"}) {
        SCOPED_TRACE(path);
        writeAll(target(), "antigo");
        const qsizetype before = server.seen().size();
        const auto result = fetcher.get(at(path), target());
        EXPECT_EQ(result.outcome, Outcome::NetworkError);
        EXPECT_TRUE(result.error.startsWith("Erro de rede: redirecionamento")) << result.error.toStdString();
        // The redirect loop stops after at most MaxRedirects + 1 requests reach the server.
        EXPECT_LE(server.seen().size() - before, QtHttpFetcher::MaxRedirects + 1);
        EXPECT_EQ(readAll(target()), "antigo");
        EXPECT_FALSE(fetcher.busy());
    }
}

TEST_F(HttpFetcherTest, ProxySettingRoutesTheRequestThroughTheProxy)
{
    // The host does not exist: only the proxy can answer.
    server.route("/jogo/sala.jpg", {200, "pela proxy", 0, 0});
    const auto result =
        fetcher.get({"talewyn-nowhere.invalid/jogo/sala.jpg", "127.0.0.1", server.port(), {}, {}}, target());

    ASSERT_EQ(result.outcome, Outcome::Ok) << result.error.toStdString();
    EXPECT_EQ(readAll(target()), "pela proxy");
    ASSERT_EQ(server.seen().size(), 1);
    // Through a proxy, the request line carries the full address with scheme rather than just the
    // path.
    EXPECT_EQ(server.seen().first().target, "http://talewyn-nowhere.invalid/jogo/sala.jpg");
}

TEST_F(HttpFetcherTest, AbortEndsASlowRequestAndKeepsNoPartOfIt)
{
    // 100-byte blocks every 20 ms: the whole 100,000 bytes would take some 20 s, so the abort
    // lands well before the end.
    server.route("/lento.jpg", {200, everyByte(100'000), 100, 20});
    EventLog log(fetcher);
    // abort() is called from inside the data handler, while get() is still running.
    QObject::connect(&fetcher, &HttpFetcher::documentData, [this] { fetcher.abort(); });

    const auto result = fetcher.get(at("lento.jpg"), target());

    EXPECT_EQ(result.outcome, Outcome::Aborted);
    EXPECT_LT(result.received, 100'000);
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_TRUE(folder().isEmpty());
    EXPECT_EQ(log.events.first(), "b");
    EXPECT_EQ(log.events.last(), "e");
    // Even when aborted from within a data event, the end event is emitted once.
    EXPECT_EQ(log.events.count("e"), 1);
    EXPECT_FALSE(fetcher.busy());
}

TEST_F(HttpFetcherTest, SecondGetDuringARunningOneIsRefusedAndTheFirstCompletes)
{
    const QByteArray body = everyByte(5'000);
    // 1,000-byte blocks every 10 ms, so the first data event comes while the download still has
    // blocks to go.
    server.route("/lento.jpg", {200, body, 1'000, 10});
    server.route("/outro.jpg", {200, "outro", 0, 0});
    std::optional<HttpFetcher::Result> inner;
    // The nested get runs inside the first one's data handler, so it meets a fetcher that is still
    // busy.
    QObject::connect(&fetcher, &HttpFetcher::documentData, [&] {
        if (!inner)
            inner = fetcher.get(at("outro.jpg"), target("outro.jpg"));
    });

    const auto result = fetcher.get(at("lento.jpg"), target());

    ASSERT_TRUE(inner.has_value());
    EXPECT_EQ(inner->outcome, Outcome::Busy);
    EXPECT_FALSE(inner->error.isEmpty());
    EXPECT_FALSE(QFile::exists(target("outro.jpg")));
    ASSERT_EQ(result.outcome, Outcome::Ok) << result.error.toStdString();
    EXPECT_EQ(readAll(target()), body);
    // The refused get never reached the server.
    EXPECT_EQ(server.seen().size(), 1);
}

TEST_F(HttpFetcherTest, QuittingTheProgramMidTransferCommitsNothing)
{
    // The program's quit ends every event loop, the download's wait among them.
    server.route("/lento.jpg", {200, everyByte(100'000), 100, 20});
    writeAll(target(), "antigo");
    std::optional<HttpFetcher::Result> result;
    // The connection is single-shot, so the first data event quits the application loop once.
    QObject::connect(&fetcher, &HttpFetcher::documentData, qApp, &QCoreApplication::quit, Qt::SingleShotConnection);
    // get starts from inside the running loop, so quit() ends exec() and also the wait inside the
    // download.
    QTimer::singleShot(0, [&] { result = fetcher.get(at("lento.jpg"), target()); });
    QCoreApplication::exec();

    ASSERT_TRUE(result.has_value());
    // Quitting counts as an abort: nothing is committed and the old target stays.
    EXPECT_EQ(result->outcome, Outcome::Aborted);
    EXPECT_LT(result->received, 100'000);
    EXPECT_EQ(readAll(target()), "antigo");
    EXPECT_EQ(folder(), QStringList{"arquivo.jpg"});
    EXPECT_FALSE(fetcher.busy());
}

TEST_F(HttpFetcherTest, ARequestThatReceivesNothingForTooLongFails)
{
    // The first block, then silence.
    server.route("/parado.jpg", {200, everyByte(1'000), 10, 60'000});
    fetcher.setIdleTimeoutMs(300);
    const auto result = fetcher.get(at("parado.jpg"), target());
    EXPECT_EQ(result.outcome, Outcome::NetworkError);
    EXPECT_TRUE(result.error.startsWith("Tempo esgotado")) << result.error.toStdString();
    EXPECT_FALSE(QFile::exists(target()));
}

TEST_F(HttpFetcherTest, ABodyPastItsBoundIsCutThereAndNothingOfItKept)
{
    // 256 KiB. Of the cases, a length known up front over the bound fails before any body event,
    // while one at exactly the bound succeeds.
    constexpr qint64 bound = 256 * 1024;
    server.route("/sem-fim.jpg", {200, everyByte(10'000), 0, 0, {}, true});
    server.route("/sem-fim-404.htm", {404, everyByte(10'000), 0, 0, {}, true});
    server.route("/anunciado.jpg", {200, everyByte(1'000), 0, 0, {}, false, bound + 1});
    server.route("/longo.jpg", {200, everyByte(int(bound) + 1), 0, 0});
    server.route("/no-limite.jpg", {200, everyByte(int(bound)), 0, 0});

    struct Case {
        const char* name;
        const char* path;
        Outcome outcome;
        bool bodyBegins;  // a refusal by the announced length shows no download at all
    };
    const Case cases[] = {
        {"endless body without a length", "sem-fim.jpg", Outcome::TooLarge, true},
        {"endless error page", "sem-fim-404.htm", Outcome::TooLarge, true},
        {"a length over the bound", "anunciado.jpg", Outcome::TooLarge, false},
        {"its length one byte over the bound", "longo.jpg", Outcome::TooLarge, false},
        {"exactly the bound", "no-limite.jpg", Outcome::Ok, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(target(), "antigo");
        EventLog log(fetcher);
        auto request = at(c.path);
        request.maxBytes = bound;
        const qint64 sentBefore = server.sentBytes();

        const auto result = fetcher.get(request, target());

        EXPECT_EQ(result.outcome, c.outcome) << result.error.toStdString();
        EXPECT_FALSE(fetcher.busy());
        if (c.outcome == Outcome::Ok) {
            EXPECT_EQ(QFile(target()).size(), bound);
            continue;
        }
        EXPECT_TRUE(result.error.contains("grande demais")) << result.error.toStdString();
        EXPECT_EQ(readAll(target()), "antigo");
        EXPECT_EQ(folder(), QStringList{"arquivo.jpg"});
        // Reading stopped at the bound: what the host managed to send past it is what the
        // socket buffers hold, not the rest of an endless body.
        EXPECT_LE(result.received, bound + 4 * QtHttpFetcher::BlockBytes);
        // The server must stop long before an endless body could fill a large buffer: less than 64
        // times the bound is sent.
        EXPECT_LT(server.sentBytes() - sentBefore, 64 * bound);
        EXPECT_EQ(log.events.isEmpty(), !c.bodyBegins) << log.events.join(' ').toStdString();
        if (c.bodyBegins) {
            EXPECT_EQ(log.events.last(), "e");
        }
    }
}

TEST_F(HttpFetcherTest, AFastBodyIsHeldInMemoryOneBlockAtATime)
{
    // A host that sends as fast as loopback carries: the network is read a block at a time, so
    // each piece handed on is a block and what the network thread had read when it stopped for
    // it, never megabytes (as an unbounded read gives here).
    server.route("/rapido.jpg", {200, everyByte(8 * 1024 * 1024), 0, 0});
    qint64 last = 0;
    qint64 largestBlock = 0;
    QObject::connect(&fetcher, &HttpFetcher::documentData, [&](qint64 received, qint64) {
        // Each step is the growth of received between two events, so the largest step is the
        // largest piece handed on at once.
        largestBlock = std::max(largestBlock, received - last);
        last = received;
    });
    const auto result = fetcher.get(at("rapido.jpg"), target());
    ASSERT_EQ(result.outcome, Outcome::Ok) << result.error.toStdString();
    EXPECT_EQ(QFile(target()).size(), 8 * 1024 * 1024);
    EXPECT_GT(largestBlock, 0);
    EXPECT_LE(largestBlock, 4 * QtHttpFetcher::BlockBytes);
}

TEST_F(HttpFetcherTest, ATricklingBodyEndsAtTheDeadlineAndTheNextRequestIsServed)
{
    // A length of 100000 and then one byte every 20 ms: never silent, never done.
    server.route("/gotas.jpg", {200, everyByte(100'000), 1, 20});
    server.route("/seguinte.jpg", {200, "seguinte", 0, 0});
    fetcher.setDeadlineMs(400);
    writeAll(target(), "antigo");
    EventLog log(fetcher);

    const auto result = fetcher.get(at("gotas.jpg"), target());

    EXPECT_EQ(result.outcome, Outcome::NetworkError);
    EXPECT_TRUE(result.error.startsWith("Tempo esgotado")) << result.error.toStdString();
    EXPECT_GT(result.received, 0);
    EXPECT_LT(result.received, 100'000);
    EXPECT_EQ(readAll(target()), "antigo");
    EXPECT_EQ(log.events.first(), "b");
    EXPECT_EQ(log.events.last(), "e");
    EXPECT_FALSE(fetcher.busy());

    // After the timeout the fetcher is free again and serves a new request normally.
    const auto next = fetcher.get(at("seguinte.jpg"), target("seguinte.jpg"));
    EXPECT_EQ(next.outcome, Outcome::Ok) << next.error.toStdString();
    EXPECT_EQ(readAll(target("seguinte.jpg")), "seguinte");
}

TEST_F(HttpFetcherTest, WhatComesAroundTheBodyIsBoundedAndEndsTheDownloadAtOnce)
{
    // Hosts that never end a line of the head, or never end the head, or a chunk's size or the
    // trailers: each is refused once its bound is passed, long before the deadline, and the next
    // request is served.
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    struct Case {
        const char* name;
        QByteArray head;
        QByteArray repeated;
    };
    const Case cases[] = {
        {"a header line without end", ok + "X-Big: ", QByteArray(4096, 'a')},
        {"a status line without end", "HTTP/1.1 200 ", QByteArray(4096, 'a')},
        {"header lines without end", ok, "X-Linha: valor\r\n"},
        {"interim answers without end", "HTTP/1.1 100 Continue\r\n\r\n", "HTTP/1.1 100 Continue\r\n\r\n"},
        {"a chunk size without end", chunked, QByteArray(4096, '1')},
        {"trailers without end", chunked + "0\r\n", "X-Fim: valor\r\n"},
    };
    server.route("/seguinte.jpg", {200, "seguinte", 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The raw head is sent and then the repeated bytes endlessly, so only the fetcher's head
        // and chunk bounds can end the download.
        server.route("/hostil.jpg", {200, c.repeated, 0, 0, {}, true, -1, c.head});
        writeAll(target(), "antigo");
        const qint64 sentBefore = server.sentBytes();
        QElapsedTimer clock;
        clock.start();

        const auto result = fetcher.get(at("hostil.jpg"), target());

        EXPECT_EQ(result.outcome, Outcome::NetworkError) << result.error.toStdString();
        // Each bound must end the download within a second, well before any deadline.
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_TRUE(result.error.startsWith("Erro de rede:")) << result.error.toStdString();
        // Nothing before the body counts as received.
        EXPECT_EQ(result.received, 0);
        EXPECT_EQ(readAll(target()), "antigo");
        EXPECT_EQ(folder(), QStringList{"arquivo.jpg"});
        EXPECT_LT(server.sentBytes() - sentBefore, 16 * InputLimits::HttpHeadBytes);
        const auto next = fetcher.get(at("seguinte.jpg"), target("seguinte.jpg"));
        EXPECT_EQ(next.outcome, Outcome::Ok) << next.error.toStdString();
        // The second target is removed so the next case's check that the folder holds only
        // arquivo.jpg still holds.
        QFile::remove(target("seguinte.jpg"));
    }
}

TEST_F(HttpFetcherTest, ResponsesThatCannotBeTakenWholeAreRefused)
{
    // Two lengths that disagree, a length that is no number, a coding nobody asked for, a close
    // before the announced end: the target keeps what it held.
    const QByteArray body = everyByte(1'704);
    const QByteArray ok = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    struct Case {
        const char* name;
        QByteArray head;
        Outcome outcome;
    };
    const Case cases[] = {
        {"two lengths that disagree", ok + "Content-Length: 10\r\nContent-Length: 1704\r\n\r\n",
         Outcome::NetworkError},
        {"two lengths in one field", ok + "Content-Length: 1704, 10\r\n\r\n", Outcome::NetworkError},
        {"a length that is no number", ok + "Content-Length: -10\r\n\r\n", Outcome::NetworkError},
        {"a coding nobody asked for", ok + "Content-Encoding: gzip\r\n\r\n", Outcome::NetworkError},
        {"a close before the end", ok + "Content-Length: 5000\r\n\r\n", Outcome::NetworkError},
        {"the same length twice", ok + "Content-Length: 1704\r\nContent-Length: 1704\r\n\r\n", Outcome::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case sends the same 1,704-byte body and closes the connection; only the head
        // differs.
        server.route("/duplo.jpg", {200, body, 0, 0, {}, false, -1, c.head});
        writeAll(target(), "antigo");
        const auto result = fetcher.get(at("duplo.jpg"), target());
        EXPECT_EQ(result.outcome, c.outcome) << result.error.toStdString();
        EXPECT_EQ(readAll(target()), c.outcome == Outcome::Ok ? body : QByteArray("antigo"));
        EXPECT_EQ(folder(), QStringList{"arquivo.jpg"});
    }
}

TEST_F(HttpFetcherTest, AFileItCreatesIsTheOwnersOnlyWhateverTheUmask)
{
    server.route("/a.jpg", {200, "abc", 0, 0});
    // With umask 0 a plain create would be readable by all, so a mode of 0600 shows the fetcher
    // sets it itself.
    const mode_t before = umask(0);
    const auto result = fetcher.get(at("a.jpg"), target());
    // The umask is restored before any ASSERT can end the test, so later tests do not run with
    // umask 0.
    umask(before);
    ASSERT_EQ(result.outcome, Outcome::Ok) << result.error.toStdString();
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(target()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(HttpFetcherTest, AbortWithNothingRunningDoesNothing)
{
    // An abort with no download running must not leave a stale abort that would stop the next get.
    fetcher.abort();
    server.route("/a.txt", {200, "abc", 0, 0});
    EXPECT_EQ(fetcher.get(at("a.txt"), target()).outcome, Outcome::Ok);
}

}  // namespace
