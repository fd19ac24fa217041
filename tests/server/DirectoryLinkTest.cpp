/*
 * Tests DirectoryLink, which announces the server to a directory host with an atv: frame and
 * withdraws it with atf:, both frames carrying the nick and password. It turns the directory's
 * answers into status lines and a lamp colour. The DirectoryOnline flag flips on each toggle
 * before the frame is sent. Answers only change the lamp, and they are taken only from the host of
 * the last frame sent. The last test runs the same exchange over loopback against a
 * DirectoryStandIn.
 */
#include "DirectoryLink.h"
#include "DirectoryStandIn.h"
#include "EventError.h"
#include "FakeEndpoint.h"
#include "Ports.h"
#include "QtPrinters.h"
#include "QtUdpEndpoint.h"
#include "RecordingSink.h"
#include "ServerSettings.h"
#include "TextCodec.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Dispatches events for ms milliseconds.
void pause(int ms)
{
    QEventLoop loop;
    // The timer quits the local loop after ms, so queued datagrams and signals are delivered in
    // the meantime.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class DirectoryLinkTest : public testing::Test {
protected:
    DirectoryLinkTest()
    {
        settings.Nick = "Farol";
        settings.Senha = "s3gredo";
        settings.IpAdv = "10.0.0.9";
    }

    // Feeds a datagram to the link, encoded as on the wire, as if it came from the given host and
    // port.
    void reply(const QString& from, const QString& datagram, quint16 port = Ports::DirectoryPort)
    {
        link.UDP2DataReceived(TextCodec::encode(datagram), from, port);
    }

    ServerSettings settings;
    FakeEndpoint udp;
    RecordingSink sink;
    DirectoryLink link{settings, udp, sink};
};

}  // namespace

TEST_F(DirectoryLinkTest, TheToggleAnnouncesThenWithdrawsToTheHostNamedAtEachPress)
{
    link.toggle();
    EXPECT_TRUE(link.DirectoryOnline());
    settings.IpAdv = "diretorio.example";
    settings.Nick = "Farol2";
    // The second toggle reads the host and nick again, so the withdrawal goes to the new host with
    // the new nick.
    link.toggle();
    EXPECT_FALSE(link.DirectoryOnline());

    ASSERT_EQ(udp.sent.size(), 2u);
    EXPECT_EQ(udp.sent[0].host, "10.0.0.9");
    EXPECT_EQ(udp.sent[0].port, Ports::DirectoryPort);
    EXPECT_EQ(udp.sent[0].text, "u/#Farol|s3gredo|atv:");
    EXPECT_EQ(udp.sent[1].host, "diretorio.example");
    EXPECT_EQ(udp.sent[1].text, "u/#Farol2|s3gredo|atf:");
    EXPECT_TRUE(sink.statuses.isEmpty());
}

TEST_F(DirectoryLinkTest, TheExitWithdrawsOnlyAnAnnouncedServer)
{
    // The server was never announced, so withdrawing sends nothing.
    link.withdraw();
    EXPECT_TRUE(udp.sent.empty());
    link.toggle();
    udp.clear();
    link.withdraw();
    ASSERT_EQ(udp.sent.size(), 1u);
    EXPECT_EQ(udp.sent[0].text, "u/#Farol|s3gredo|atf:");
    EXPECT_TRUE(link.DirectoryOnline());  // the program ends; the flag is left as it was
}

TEST_F(DirectoryLinkTest, AFailedSendLeavesTheFlagFlippedAndTheLampAlone)
{
    settings.IpAdv = "";
    // An empty host makes the send throw, but the flag has already flipped to online.
    EXPECT_THROW(link.toggle(), EventError);
    EXPECT_TRUE(link.DirectoryOnline());
    EXPECT_EQ(link.lamp(), DirectoryLink::Lamp::Off);
    EXPECT_TRUE(sink.statuses.isEmpty());
}

TEST_F(DirectoryLinkTest, AnswersAreTakenOnlyFromTheDirectoryAndOnlyForTheirThreeCodes)
{
    // Before any frame there is no host to match, so this answer is dropped.
    reply("10.0.0.9", "u/#sys:antes de tudo");  // nothing was sent yet
    EXPECT_TRUE(sink.statuses.isEmpty());
    link.toggle();

    using Lamp = DirectoryLink::Lamp;
    struct Case {
        const char* from;
        const char* datagram;
        const char* status;  // nullptr: ignored
        Lamp lamp;
    };
    // A sys answer gives only a status; atv turns the lamp blue and atf turns it red. Any
    // character may follow the code, as with sys?. A wrong prefix, a missing fourth character,
    // other codes and another host are all ignored.
    const Case cases[] = {
        {"10.0.0.9", "u/#sys:Bem-vindo ao diretório", "Bem-vindo ao diretório", Lamp::Off},
        {"10.0.0.9", "u/#atv:", "", Lamp::Blue},
        {"10.0.0.9", "u/#sys?sem dois pontos", "sem dois pontos", Lamp::Blue},
        {"10.0.0.9", "u/#atf:Jogo retirado", "Jogo retirado", Lamp::Red},
        {"10.0.0.9", "x/#atv:errado", nullptr, Lamp::Red},
        {"10.0.0.9", "u/#atv", nullptr, Lamp::Red},
        {"10.0.0.9", "u/#ldj:farol|", nullptr, Lamp::Red},
        {"10.0.0.9", "u/#msg:oi", nullptr, Lamp::Red},
        {"10.0.0.8", "u/#atv:de um estranho", nullptr, Lamp::Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datagram);
        sink.statuses.clear();
        reply(QString::fromLatin1(c.from), QString::fromUtf8(c.datagram));
        EXPECT_EQ(sink.statuses, c.status ? QStringList{QString::fromUtf8(c.status)} : QStringList());
        EXPECT_EQ(link.lamp(), c.lamp);
    }
    // Only the host is checked, not the source port.
    reply("10.0.0.9", "u/#atv:de outra porta", 40000);  // any source port
    EXPECT_EQ(link.lamp(), Lamp::Blue);
}

TEST_F(DirectoryLinkTest, AnswersFollowTheLastFrameAndNeverChangeTheFlag)
{
    link.toggle();
    settings.IpAdv = "10.0.0.7";
    link.toggle();
    // The second toggle replaced this host, so its answer is ignored.
    reply("10.0.0.9", "u/#atv:o diretório antigo");
    EXPECT_EQ(link.lamp(), DirectoryLink::Lamp::Off);
    reply("10.0.0.7", "u/#atv:listado tarde");
    EXPECT_EQ(link.lamp(), DirectoryLink::Lamp::Blue);
    // An announcement answer does not set the flag back.
    EXPECT_FALSE(link.DirectoryOnline());
}

TEST(DirectoryLinkOverLoopback, TheStandInDirectoryHearsTheFramesAndItsAnswersLightTheLamp)
{
    // Port 0 takes a free port, which is read back with port().
    DirectoryStandIn directory(QStringLiteral("127.0.0.1"), 0);
    ASSERT_TRUE(directory.bound());
    // Queued answers: each atv frame gets two replies and each atf frame gets one.
    directory.reply("atv", {"sys:Recebido", "atv:Farol está no diretório"});
    directory.reply("atf", {"atf:Farol saiu do diretório"});
    QtUdpEndpoint udp2;
    ASSERT_TRUE(udp2.bind(0, nullptr, QHostAddress::LocalHost));
    ServerSettings settings;
    settings.Nick = "Farol";
    settings.Senha = "s3gredo";
    settings.IpAdv = "localhost";
    RecordingSink sink;
    DirectoryLink link(settings, udp2, sink, directory.port());
    // Wires the datagrams received on the real socket into the link.
    QObject::connect(&udp2, &UdpEndpoint::datagramReceived, &link, &DirectoryLink::UDP2DataReceived);
    std::vector<DirectoryLink::Lamp> lamps;
    QObject::connect(&link, &DirectoryLink::lampChanged,
                     [&](DirectoryLink::Lamp lamp) { lamps.push_back(lamp); });
    // Waits up to about two seconds for the expected number of statuses.
    const auto settle = [&](qsizetype statuses) {
        for (int i = 0; i < 100 && sink.statuses.size() < statuses; ++i)
            pause(20);
    };

    link.toggle();
    ASSERT_TRUE(directory.waitForFrames(1));
    settle(2);
    EXPECT_EQ(directory.messages(), QStringList{"atv:"});
    EXPECT_EQ(directory.frames()[0].text, "u/#Farol|s3gredo|atv:");
    // The frame's source port is the bound socket's port.
    EXPECT_EQ(directory.frames()[0].port, udp2.localPort());
    EXPECT_EQ(sink.statuses, (QStringList{"Recebido", "Farol está no diretório"}));

    // A stranger on another address is not the directory.
    ASSERT_TRUE(directory.replyFrom("127.0.0.5"));
    directory.sendTo("127.0.0.1", udp2.localPort(), "atf:falso");
    pause(100);
    EXPECT_EQ(link.lamp(), DirectoryLink::Lamp::Blue);

    // Goes back to answering from the directory's own address.
    directory.replyFrom({});
    link.toggle();
    ASSERT_TRUE(directory.waitForFrames(2));
    settle(3);
    EXPECT_EQ(sink.statuses.last(), "Farol saiu do diretório");
    // Only the two accepted answers changed the lamp; the stranger's atf did not.
    EXPECT_EQ(lamps, (std::vector{DirectoryLink::Lamp::Blue, DirectoryLink::Lamp::Red}));
}
