#pragma once

#include "HttpResponseReader.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>
#include <QUrl>

class QTcpSocket;

// One GET over a connection of its own, closed at its end ("Connection: close"), so no answer is
// ever read from a connection that another request used. The connection goes to an address looked
// up already: the host's, or an HTTP proxy's (an https host is then reached through the proxy's
// tunnel); https checks the certificate against the host's own name. The socket is read a block at
// a time, each block handed on before the next is read from the system, and the response goes
// through an HttpResponseReader, whose bounds hold from the first byte: the programs' own socket
// handling, since the network layer of the toolkit reads a head of any length into memory.
//
// The signals come from the event loop. A slot may stop() the exchange but must not delete it:
// deleteLater() does, once the signal is over.
class HttpExchange : public QObject {
    Q_OBJECT
public:
    struct Plan {
        QUrl url;              // http or https, with the host's own name
        QHostAddress address;  // where the connection goes
        quint16 port = 80;
        bool viaProxy = false;     // address and port are the proxy's
        QByteArray authorization;  // the value of an Authorization line; empty: none
        qint64 blockBytes = 64 * 1024;
    };

    static bool isHttps(const QUrl& url);
    // The port url names, or its scheme's own.
    static quint16 portOf(const QUrl& url);

    explicit HttpExchange(Plan plan, QObject* parent = nullptr);
    ~HttpExchange() override;

    // Connects and sends the request. ended() may come before start() returns.
    void start();
    // Closes the connection at once; no signal comes after it.
    void stop();

    // From headArrived() on.
    const HttpResponseReader::Head& head() const { return reader_.head(); }
    qint64 length() const { return reader_.length(); }

signals:
    void headArrived();
    void bodyArrived(const QByteArray& block);
    // The response is over: whole when error is empty.
    void ended(const QString& error);

private:
    bool tunnelled() const;
    void onConnected();
    void askForTunnel();
    void readTunnel();
    void sendRequest();
    void onReadable();
    void take(const QByteArray& bytes);
    void onClosed();
    void onError(QAbstractSocket::SocketError error);
    QString errorText(QAbstractSocket::SocketError error) const;
    void finish(const QString& error);

    Plan plan_;
    QTcpSocket* socket_ = nullptr;
    // Until the proxy has opened its tunnel, its own answer is read here.
    HttpResponseReader tunnelReader_;
    bool tunnelOpen_ = false;
    HttpResponseReader reader_;
    bool over_ = false;
};
