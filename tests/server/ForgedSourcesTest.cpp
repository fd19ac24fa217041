// A forged source over real UDP on loopback: the server core on its real game socket (with a
// clock the test moves) and players on sockets of their own addresses. Answers to one address
// stay within three times what it sends, beyond one burst, while everybody else is served; first
// logins stop at the game's limit while registered players play on. Binds the fixed ports.
#include "AnswerBudget.h"
#include "DayLog.h"
#include "FakeClock.h"
#include "FakeSecretStore.h"
#include "GameFolderBuilder.h"
#include "GameServer.h"
#include "LineFile.h"
#include "Ports.h"
#include "QtPrinters.h"
#include "QtUdpEndpoint.h"
#include "RecordingSink.h"
#include "RegistrationLimit.h"
#include "ServerCommands.h"
#include "ServerSettings.h"
#include "TextCodec.h"

#include <QDir>
#include <QEventLoop>
#include <QNetworkDatagram>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A player's socket on its own loopback address: on the client port, or on any port for one that
// only sends.
class LoopbackPlayer {
public:
    explicit LoopbackPlayer(const QString& address, quint16 port = Ports::ClientPort)
    {
        bound = socket.bind(QHostAddress(address), port);
    }

    void send(const QString& datagram)
    {
        socket.writeDatagram(TextCodec::encode(datagram), QHostAddress::LocalHost, Ports::ServerPort);
    }

    // Runs the server's events until a datagram waits here, at most 3 s.
    bool waitForAnswer()
    {
        if (socket.hasPendingDatagrams())
            return true;
        QEventLoop loop;
        QObject::connect(&socket, &QUdpSocket::readyRead, &loop, &QEventLoop::quit);
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        return socket.hasPendingDatagrams();
    }

    // What has arrived so far, without waiting.
    QStringList arrived()
    {
        QStringList texts;
        while (socket.hasPendingDatagrams())
            texts.append(TextCodec::decode(socket.receiveDatagram(4096).data()));
        return texts;
    }

    QUdpSocket socket;
    bool bound = false;
};

qsizetype bytesOf(const QStringList& texts)
{
    qsizetype bytes = 0;
    for (const QString& text : texts)
        bytes += text.size();
    return bytes;
}

const QString FloodAddress = QStringLiteral("127.0.0.21");
const QString AnaAddress = QStringLiteral("127.0.0.22");

class ForgedSources : public testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(logDir);
        QStringList candle{"vela.jpg", "Uma vela " + QString(150, u'x'), "", "0", "", "", "", "", "5",
                           "vela"};
        GameFolderBuilder(programDir)
            .registry()
            .player({.nick = "flood"})
            .player({.nick = "ana"})
            .object("vela", candle)
            .write();
        server = std::make_unique<GameServer>(programDir, logDir, settings, udp, clock, sink, secrets);
        server->openDayLog();
        server->firstActivation();
        registerServerCommands(server->commands(), *server);
        QString error;
        ASSERT_TRUE(udp.bind(Ports::ServerPort, &error, QHostAddress::LocalHost)) << error.toStdString();
        QObject::connect(&udp, &UdpEndpoint::datagramReceived, server.get(), &GameServer::UDP1DataReceived);
        ASSERT_TRUE(flood.bound && ana.bound) << "the client port of 127.0.0.21 or .22 is taken";
    }

    // Ana asks for one object and waits for it: every datagram sent before hers has been handled
    // and answered once hers is, since the server answers in the order it reads.
    QStringList anaAsks()
    {
        ana.send("u/#ana|pw|obj:vela");
        EXPECT_TRUE(ana.waitForAnswer());
        return ana.arrived();
    }

    QStringList dayLogNotes(const QString& part)
    {
        server->dayLog().flush();
        QStringList notes;
        for (const QString& line : LineFile::read(server->dayLog().path()).lines) {
            if (line.startsWith("*** ") && line.contains(part))
                notes.append(line);
        }
        return notes;
    }

    QTemporaryDir dir;
    QString programDir = dir.path() + u'/';
    QString logDir = programDir + QStringLiteral("cwd/");
    ServerSettings settings;
    QtUdpEndpoint udp;
    FakeClock clock;
    RecordingSink sink;
    FakeSecretStore secrets;
    std::unique_ptr<GameServer> server;
    LoopbackPlayer flood{FloodAddress};
    LoopbackPlayer ana{AnaAddress};
};

}  // namespace

TEST_F(ForgedSources, AFloodOfObjIsAnsweredAtMostThreeTimesItsBytesWhileAnotherAddressIsServedInFull)
{
    // 60 names of a 170-byte object: each request would draw 38 times its size.
    const QString request = "u/#flood|pw|obj:" + QString("vela:").repeated(60);
    const QStringList whole = anaAsks();
    ASSERT_EQ(whole.size(), 1);
    ASSERT_TRUE(whole[0].startsWith("u/#obj:vela.jpg\r\n"));
    flood.send("u/#flood|pw|png:");
    anaAsks();

    constexpr int Requests = 300;
    qsizetype sent = 0;
    qsizetype answered = 0;
    for (int i = 0; i < Requests; ++i) {
        flood.send(request);
        sent += request.size();
        ASSERT_EQ(anaAsks(), whole) << "request " << i;
        answered += bytesOf(flood.arrived());
    }
    EXPECT_GE(answered, AnswerBudget::BytesPerByteReceived * sent);
    EXPECT_LE(answered, AnswerBudget::BytesPerByteReceived * sent + AnswerBudget::BurstBytes);
    EXPECT_LT(answered, 4 * sent);  // 38 times without the budget
    EXPECT_EQ(dayLogNotes(FloodAddress).size(), 1);
    EXPECT_TRUE(dayLogNotes(AnaAddress).isEmpty());

    // What another player's message makes the server send to the flooding address is not cut: a
    // chat line of the place still reaches it.
    ana.send("u/#ana|pw|msg:ana: olá");
    ASSERT_TRUE(flood.waitForAnswer());
    EXPECT_EQ(flood.arrived(), QStringList{"u/#msg:ana: olá"});
    ana.arrived();

    // Two seconds after the flood stops, a whole request is answered in full again.
    clock.time = clock.time.addMSecs(2000);
    flood.send(request);
    anaAsks();
    EXPECT_EQ(flood.arrived(), QStringList(60, whole[0]));
}

TEST_F(ForgedSources, FirstLoginsFromManyAddressesStopAtTheGamesLimitWhileRegisteredPlayersGoOn)
{
    // Ten addresses, each within its own limit of five new players a minute.
    constexpr int Addresses = 10;
    std::vector<std::unique_ptr<LoopbackPlayer>> sources;
    for (int a = 0; a < Addresses; ++a) {
        sources.push_back(std::make_unique<LoopbackPlayer>(QStringLiteral("127.0.0.%1").arg(30 + a), 0));
        ASSERT_TRUE(sources.back()->bound);
    }
    for (int n = 0; n < RegistrationLimit::MaxPlayers; ++n) {
        for (int a = 0; a < Addresses; ++a)
            sources[a]->send(QStringLiteral("u/#novo%1_%2|pw|png:").arg(a).arg(n));
    }
    EXPECT_EQ(anaAsks().size(), 1);
    EXPECT_EQ(server->registry().playerCount(), 2 + RegistrationLimit::MaxGamePlayers);
    EXPECT_EQ(dayLogNotes("Registro automático suspenso").size(), 1);

    // A registered player logs in from an address of its own as before.
    flood.send("u/#flood|pw|obj:vela");
    ASSERT_TRUE(flood.waitForAnswer());
    EXPECT_EQ(flood.arrived().size(), 1);

    // A minute later newcomers are registered again.
    clock.time = clock.time.addMSecs(RegistrationLimit::WindowMs);
    sources[0]->send("u/#depois|pw|png:");
    anaAsks();
    EXPECT_NE(server->registry().FindNick("depois"), 0);
}
