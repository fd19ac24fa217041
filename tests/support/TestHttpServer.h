#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests of everything that downloads. It runs on the
// test's own thread, so it answers while a synchronous get() dispatches events. It also serves requests written for
// a proxy (an absolute address in the request line), which it records as they came.
class TestHttpServer : public QTcpServer {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body;
        // Slow serving: the body goes out in blocks of this size, one every delayMs.
        int blockSize = 0;
        int delayMs = 0;
        QByteArray contentType = "application/octet-stream";
        // A hostile host: the body sent over and over, without a length, for as long as the
        // peer reads it.
        bool endless = false;
        // The Content-Length announced; -1: the body's own size.
        qint64 declaredLength = -1;
        // Not empty: sent as it stands in place of the head made from the fields above, for a host
        // that breaks the rules (with endless, the body then follows it over and over).
        QByteArray rawHead{};
    };

    struct Seen {
        QByteArray method;
        QByteArray target;                     // as in the request line
        QMap<QByteArray, QByteArray> headers;  // names in lower case
    };

    explicit TestHttpServer(QObject* parent = nullptr);

    quint16 port() const { return serverPort(); }
    QString base() const;  // "127.0.0.1:port/"

    void route(const QByteArray& path, const Response& response) { routes_[path] = response; }
    // Answers path with "302 Found" sending the client on to location.
    void redirect(const QByteArray& path, const QByteArray& location)
    {
        routes_[path] = {302, {}, 0, 0, {}};
        locations_[path] = location;
    }
    const QList<Seen>& seen() const { return seen_; }
    // The body bytes written to peers so far, by every route.
    qint64 sentBytes() const { return sentBytes_; }

private:
    void onConnection();
    void onReadable(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Seen& request);
    void sendEndlessly(QTcpSocket* socket, const QByteArray& block);

    QMap<QByteArray, Response> routes_;
    QMap<QByteArray, QByteArray> locations_;
    QHash<QTcpSocket*, QByteArray> pending_;
    QList<Seen> seen_;
    qint64 sentBytes_ = 0;
};
