// The dispatcher over real UDP on loopback: the client's game socket on a port the test picks, a
// stand-in for the server on the server port.
#include "ClientCoreHarness.h"

#include "QtHttpFetcher.h"
#include "QtPrinters.h"
#include "QtUdpEndpoint.h"
#include "TextCodec.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

TEST(DispatcherOnLoopback, APingIsAnsweredWithTheNickAndPassword)
{
    QUdpSocket server;
    ASSERT_TRUE(server.bind(QHostAddress(QStringLiteral("127.0.0.1")), Ports::ServerPort));

    QTemporaryDir dir;
    ClientCoreHarness<QtUdpEndpoint, QtHttpFetcher> client(
        ClientOptions{QStringLiteral("127.0.0.4"), testDeployment(QStringLiteral("127.0.0.1:1")), QString()},
        dir.path() + "/");
    client.port = 0;
    ClientCore& core = *client.core;
    QtUdpEndpoint& udp = client.udp;
    core.settings().Server = "127.0.0.1";
    core.settings().Nick = "João";
    core.settings().Senha = "pw";
    ASSERT_TRUE(core.transport().bindGamePort());
    ASSERT_TRUE(core.transport().SendToServer("slc:"));

    // The client's socket is heard through the event loop; the server's is read directly.
    auto next = [&server]() -> QByteArray {
        QElapsedTimer clock;
        clock.start();
        while (!server.hasPendingDatagrams() && clock.elapsed() < 3000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            server.waitForReadyRead(10);
        }
        return server.hasPendingDatagrams() ? server.receiveDatagram().data() : QByteArray();
    };
    EXPECT_EQ(next(), TextCodec::encode("u/#João|pw|slc:"));
    // The client's port is whatever the system gave it: the answer goes where the send came from.
    server.writeDatagram("u/#png:", QHostAddress(QStringLiteral("127.0.0.4")), udp.localPort());
    const QByteArray answer = next();
    EXPECT_EQ(answer, TextCodec::encode("u/#João|pw|png:"));
}
