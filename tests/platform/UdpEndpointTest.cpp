#include "EventError.h"
#include "QtUdpEndpoint.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QEventLoop>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

struct Received {
    QByteArray datagram;
    QString address;
    quint16 port = 0;
};

// Waits, dispatching events, until the endpoint has received one datagram or two seconds have gone.
std::optional<Received> receiveOne(QtUdpEndpoint& endpoint)
{
    std::optional<Received> got;
    QEventLoop loop;
    auto connection = QObject::connect(&endpoint, &UdpEndpoint::datagramReceived,
                                       [&](const QByteArray& d, const QString& a, quint16 p) {
                                           got = Received{d, a, p};
                                           loop.quit();
                                       });
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return got;
}

class UdpEndpointTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(a.bind(0, nullptr, QHostAddress::LocalHost));
        ASSERT_TRUE(b.bind(0, nullptr, QHostAddress::LocalHost));
    }
    QtUdpEndpoint a;
    QtUdpEndpoint b;
};

}  // namespace

TEST_F(UdpEndpointTest, ExchangesSmallestAndLargestDatagramsWithTheirSource)
{
    for (const qsizetype size : {qsizetype(1), qsizetype(2048)}) {
        QByteArray bytes(size, 'x');
        bytes[0] = '\xE7';  // 8-bit text passes untouched
        a.send("127.0.0.1", b.localPort(), bytes);
        const auto got = receiveOne(b);
        ASSERT_TRUE(got) << size;
        EXPECT_EQ(got->datagram, bytes);
        EXPECT_EQ(got->address, "127.0.0.1");
        EXPECT_EQ(got->port, a.localPort());
    }
}

TEST_F(UdpEndpointTest, ReadsNoMoreThanTheDatagramLimit)
{
    // A foreign sender is not bound by the limit; what it sends past 2048 bytes is never read.
    QByteArray bytes(3000, 'y');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + i % 26);
    QUdpSocket foreign;
    ASSERT_EQ(foreign.writeDatagram(bytes, QHostAddress::LocalHost, b.localPort()), bytes.size());
    const auto got = receiveOne(b);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->datagram, bytes.left(2048));
}

TEST_F(UdpEndpointTest, LooksUpHostNamesAndTellsTheAddressUsed)
{
    EXPECT_EQ(b.send("localhost", a.localPort(), "u/#off:"), "127.0.0.1");
    const auto got = receiveOne(a);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->datagram, "u/#off:");
    EXPECT_EQ(got->address, "127.0.0.1");
    EXPECT_EQ(b.send("127.0.0.1", a.localPort(), "u/#off:"), "127.0.0.1");
}

TEST_F(UdpEndpointTest, ALookupThatNeverAnswersFailsTheSendInTime)
{
    QObject* pending = nullptr;
    a.setHostLookup([&](const QString&, QObject* context, std::function<void(const QHostInfo&)>) {
        pending = context;
    });
    a.setLookupTimeoutMs(200);
    QElapsedTimer clock;
    clock.start();
    try {
        a.send("diretorio.example", b.localPort(), "u/#x|y|atf:");
        ADD_FAILURE() << "sent without an address";
    } catch (const EventError& e) {
        EXPECT_TRUE(e.text().contains("diretorio.example")) << e.text().toStdString();
    }
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_NE(pending, nullptr);  // the lookup had started; its context is gone with the wait
    EXPECT_FALSE(receiveOne(b));
}

TEST_F(UdpEndpointTest, OnceTheProgramStopsNoLookupWaitsLong)
{
    a.setHostLookup([](const QString&, QObject*, std::function<void(const QHostInfo&)>) {});
    const auto failsWithin = [&](const char* what) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_THROW(a.send("diretorio.example", b.localPort(), "u/#x|y|atf:"), EventError) << what;
        return clock.elapsed();
    };
    // The stop comes while a send waits: that wait ends soon after, long before its own limit.
    QTimer::singleShot(100, [&] { a.stopping(); });
    EXPECT_LT(failsWithin("waiting when the stop came"), QtUdpEndpoint::DefaultLookupTimeoutMs);
    EXPECT_LT(failsWithin("begun after the stop"), QtUdpEndpoint::DefaultLookupTimeoutMs);
}

TEST_F(UdpEndpointTest, EventsKeepFlowingWhileANameIsLookedUp)
{
    // A slow lookup: the answer comes after a datagram for the same endpoint has been handled.
    a.setHostLookup([](const QString&, QObject* context, std::function<void(const QHostInfo&)> done) {
        QTimer::singleShot(100, context, [done] {
            QHostInfo answer;
            answer.setAddresses({QHostAddress(QStringLiteral("127.0.0.1"))});
            done(answer);
        });
    });
    QStringList order;
    QObject::connect(&a, &UdpEndpoint::datagramReceived, [&] { order << "recebido"; });
    QUdpSocket other;
    other.writeDatagram("u/#sys:oi", QHostAddress::LocalHost, a.localPort());
    EXPECT_EQ(a.send("lento.example", b.localPort(), "u/#off:"), "127.0.0.1");
    order << "enviado";
    EXPECT_EQ(order, (QStringList{"recebido", "enviado"}));
    ASSERT_TRUE(receiveOne(b));
}

TEST_F(UdpEndpointTest, RefusesWhatCannotBeSent)
{
    struct Case {
        const char* host;
        qsizetype size;
    };
    const Case cases[] = {
        {"", 5},
        {"name.invalid", 5},
        {"127.0.0.1", 2049},
    };
    for (const Case& c : cases) {
        try {
            a.send(QString::fromLatin1(c.host), b.localPort(), QByteArray(c.size, 'x'));
            ADD_FAILURE() << "sent to '" << c.host << "'";
        } catch (const EventError& e) {
            EXPECT_FALSE(e.text().isEmpty());
        }
    }
}

TEST_F(UdpEndpointTest, HandsOnABatchAtATimeSoTimersRunDuringAFlood)
{
    // The datagrams wait in b's socket before the event loop runs; a timer due at once must get
    // its turn before they have all been handed on.
    constexpr int Sent = 160;
    QUdpSocket flood;
    for (int i = 0; i < Sent; ++i)
        ASSERT_EQ(flood.writeDatagram(QByteArray::number(i), QHostAddress::LocalHost, b.localPort()), 1 + (i > 9) + (i > 99));
    int received = 0;
    int whenTheTimerRan = -1;
    QObject::connect(&b, &UdpEndpoint::datagramReceived, [&] { ++received; });
    QTimer::singleShot(0, [&] { whenTheTimerRan = received; });
    QEventLoop loop;
    QTimer quiet;
    quiet.setSingleShot(true);
    QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&b, &UdpEndpoint::datagramReceived, [&] { quiet.start(300); });
    quiet.start(2000);
    loop.exec();
    ASSERT_GT(received, 2 * QtUdpEndpoint::ReadBatch) << "the socket kept too few of the flood";
    EXPECT_GE(whenTheTimerRan, 0);
    EXPECT_LE(whenTheTimerRan, 2 * QtUdpEndpoint::ReadBatch);
}

TEST_F(UdpEndpointTest, RepliesMadeInABatchLeaveTogetherInTheOrderMade)
{
    // Two replies to each datagram; one of them to an address the system will not send to, which
    // is told and keeps none of the others back.
    QStringList failures;
    QObject::connect(&b, &QtUdpEndpoint::sendFailed, [&](const QString& text) { failures << text; });
    QObject::connect(&b, &UdpEndpoint::datagramReceived, [&](const QByteArray& d, const QString& from, quint16 port) {
        b.send(from, port, d + "-1");
        if (d == "2")
            b.send("255.255.255.255", port, d + "-x");
        b.send(from, port, d + "-2");
    });
    QStringList replies;
    QEventLoop loop;
    QObject::connect(&a, &UdpEndpoint::datagramReceived, [&](const QByteArray& d) {
        replies << QString::fromLatin1(d);
        if (replies.size() == 6)
            loop.quit();
    });
    for (const char* d : {"1", "2", "3"})
        a.send("127.0.0.1", b.localPort(), d);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(replies, QStringList({"1-1", "1-2", "2-1", "2-2", "3-1", "3-2"}));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("255.255.255.255")) << failures[0].toStdString();

    // Outside a batch the same send fails at once.
    EXPECT_THROW(b.send("255.255.255.255", a.localPort(), "x"), EventError);
}

TEST_F(UdpEndpointTest, AReplyLeavesBeforeItsHandlerWaitsInALoopOfItsOwn)
{
    // As a handler showing a message box does: the reply made before must not wait for the box.
    bool arrivedDuringTheWait = false;
    QObject::connect(&b, &UdpEndpoint::datagramReceived, [&](const QByteArray&, const QString& from, quint16 port) {
        b.send(from, port, "resposta");
        QEventLoop box;
        QObject::connect(&a, &UdpEndpoint::datagramReceived, &box, [&] {
            arrivedDuringTheWait = true;
            box.quit();
        });
        QTimer::singleShot(2000, &box, &QEventLoop::quit);
        box.exec();
    });
    a.send("127.0.0.1", b.localPort(), "pergunta");
    QEventLoop loop;
    QObject::connect(&a, &UdpEndpoint::datagramReceived, &loop, &QEventLoop::quit);
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(arrivedDuringTheWait);
}

TEST(UdpEndpoint, ReportsAPortThatIsTaken)
{
    QtUdpEndpoint first;
    ASSERT_TRUE(first.bind(0, nullptr, QHostAddress::LocalHost));
    QtUdpEndpoint second;
    QString error;
    EXPECT_FALSE(second.bind(first.localPort(), &error, QHostAddress::LocalHost));
    EXPECT_FALSE(error.isEmpty());
}
