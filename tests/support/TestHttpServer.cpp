/*
 * Serves HTTP on loopback at a port the system picks. Each connection's bytes are buffered per
 * socket until a whole head has arrived. The request line and headers are parsed into a Seen
 * record, and the answer is chosen from routes_ by path. The body goes out at once, in timed
 * blocks, or endlessly, and every body byte written is added to sentBytes_. Finite answers close
 * the connection after the body.
 */
#include "TestHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

TestHttpServer::TestHttpServer(QObject* parent) : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, &TestHttpServer::onConnection);
    // Port 0 lets the system choose a free port; port() reads it back.
    listen(QHostAddress::LocalHost, 0);
}

QString TestHttpServer::base() const
{
    return QStringLiteral("127.0.0.1:%1/").arg(port());
}

void TestHttpServer::onConnection()
{
    // Takes every waiting connection, since one signal may stand for several.
    while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The buffer goes with its socket, so pending_ keeps no key for a deleted socket.
            pending_.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::onReadable(QTcpSocket* socket)
{
    // operator[] creates an empty buffer on a socket's first read.
    QByteArray& pending = pending_[socket];
    pending += socket->readAll();
    const qsizetype end = pending.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // Split on \n alone; the trimming below drops each \r.
    const QList<QByteArray> lines = pending.left(end).split('\n');
    // Bytes after the head stay buffered, and the next read appends to them.
    pending.remove(0, end + 4);

    Seen request;
    // "GET /a HTTP/1.1" gives method GET and target /a; missing words become empty.
    const QList<QByteArray> words = lines.value(0).trimmed().split(' ');
    request.method = words.value(0);
    request.target = words.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Lines without a name before the colon are skipped, and a repeated header keeps its last
        // value.
        if (colon > 0)
            request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    seen_.append(request);
    answer(socket, request);
}

void TestHttpServer::answer(QTcpSocket* socket, const Seen& request)
{
    // A proxy request names the whole address; the route is its path.
    QByteArray path = request.target;
    if (path.startsWith("http://")) {
        const qsizetype slash = path.indexOf('/', 7);
        path = slash < 0 ? QByteArray("/") : path.mid(slash);
    }
    const auto found = routes_.constFind(path);
    // An unknown path gets 404 with the body "sem rota".
    const Response response = found != routes_.constEnd() ? *found : Response{404, "sem rota", 0, 0, "text/plain"};

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    if (!response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    if (!response.endless) {
        // A declaredLength of 0 or more is announced in place of the body's real size.
        const qint64 length = response.declaredLength >= 0 ? response.declaredLength : response.body.size();
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    }
    if (locations_.contains(path))
        head += "Location: " + locations_.value(path) + "\r\n";
    head += "Connection: close\r\n\r\n";
    // rawHead replaces the whole made head, Connection and Location lines included.
    socket->write(response.rawHead.isEmpty() ? head : response.rawHead);

    if (response.endless)
        return sendEndlessly(socket, response.body);
    if (response.blockSize <= 0) {
        sentBytes_ += response.body.size();
        socket->write(response.body);
        socket->disconnectFromHost();
        return;
    }
    // Slow serving: one block now, the rest on a timer until the body is out or the peer has gone.
    auto* timer = new QTimer(socket);
    // Shared, so every copy of the lambda, the timer's included, advances the same count.
    auto sent = std::make_shared<qsizetype>(0);
    const auto sendBlock = [this, socket, timer, sent, response] {
        const QByteArray block = response.body.mid(*sent, response.blockSize);
        socket->write(block);
        sentBytes_ += block.size();
        *sent += response.blockSize;
        if (*sent >= response.body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    };
    // The timer is parented to the socket and the connection uses the socket as context, so both
    // go when the socket is deleted.
    connect(timer, &QTimer::timeout, socket, sendBlock);
    sendBlock();
    // With 10 bytes and blockSize 4, 4 bytes go now, then 4 and 2 on two ticks.
    if (*sent < response.body.size())
        timer->start(response.delayMs);
}

void TestHttpServer::sendEndlessly(QTcpSocket* socket, const QByteArray& block)
{
    // An empty block would never raise bytesToWrite, and topUp would loop forever.
    if (block.isEmpty())
        return socket->disconnectFromHost();
    // Topped up as the peer reads, so that the test's own memory stays small however long the
    // peer goes on.
    const auto topUp = [this, socket, block] {
        // Keeps up to about four blocks queued; bytesWritten refills the queue as the peer takes
        // them, and the loop stops once the peer disconnects.
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < 4 * block.size()) {
            socket->write(block);
            sentBytes_ += block.size();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    topUp();
}

#include "moc_TestHttpServer.cpp"
