// The wiring of the server program over its real sockets: binds the fixed ports.
#include "Ports.h"
#include "QtPrinters.h"
#include "RecordingSink.h"
#include "ServerHost.h"

#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

TEST(ServerHost, ADirectoryPortThatIsTakenIsToldAndTheGameSocketStillOpens)
{
    QTemporaryDir dir;
    RecordingSink sink;
    QUdpSocket holder;
    // The holder keeps the directory reply port on every IPv4 address for the whole test, so the
    // host's bind of that port has to fail while its game port stays free.
    ASSERT_TRUE(holder.bind(QHostAddress::AnyIPv4, Ports::DirectoryReplyPort))
        << "the directory reply port is taken";
    ServerHost host(dir.path() + u'/', dir.path() + u'/', sink);

    QString error;
    EXPECT_TRUE(host.listen(&error)) << error.toStdString();
    EXPECT_EQ(host.endpoint().localPort(), Ports::ServerPort);
    // The failed bind is reported exactly once, as a status rather than an error, and listen still
    // succeeds with the endpoint on ServerPort.
    ASSERT_EQ(sink.statuses.size(), 1);
    EXPECT_TRUE(sink.statuses[0].startsWith("Não foi possível abrir a porta 8879"))
        << sink.statuses[0].toStdString();
    EXPECT_TRUE(sink.errors.isEmpty());
}
