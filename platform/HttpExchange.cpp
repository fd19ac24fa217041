/*
 * Carries one GET over its own socket. start() connects plainly, or opens TLS at once for an https
 * host reached directly; through a proxy, https first sends CONNECT, reads the proxy's answer with
 * tunnelReader_, and starts TLS only after a 200. sendRequest() then writes the request, and
 * onReadable() hands each block to take(), which feeds reader_ and emits headArrived() once,
 * bodyArrived() per piece of body, and ended() once. stop() sets over_, detaches and aborts the
 * socket; each path checks over_, so nothing is emitted after it.
 */
#include "HttpExchange.h"

#include "AddressedRequest.h"
#include "HttpFetcher.h"

#include <QPointer>
#include <QSslSocket>

#include <algorithm>

namespace {

// Nothing the host or an address sent may start a line of its own in the request.
bool isClean(const QByteArray& text)
{
    // Control bytes, CR and LF among them, are refused: a target or Authorization value holding
    // them could add lines of its own to the request.
    return std::none_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x20 || uchar(c) == 0x7F; });
}

// The request's target: the whole address for a proxy that fetches it, else the path and query.
QByteArray targetOf(const QUrl& url, bool absolute)
{
    if (absolute)
        return url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    const QByteArray path = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    return path.isEmpty() ? QByteArrayLiteral("/") : path;
}

}  // namespace

bool HttpExchange::isHttps(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

quint16 HttpExchange::portOf(const QUrl& url)
{
    return quint16(url.port(isHttps(url) ? 443 : 80));
}

HttpExchange::HttpExchange(Plan plan, QObject* parent) : QObject(parent), plan_(std::move(plan)) {}

HttpExchange::~HttpExchange()
{
    stop();
}

bool HttpExchange::tunnelled() const
{
    // Only https through a proxy needs a CONNECT tunnel; plain http through a proxy sends the
    // absolute URL to the proxy instead.
    return plan_.viaProxy && isHttps(plan_.url);
}

void HttpExchange::start()
{
    const bool secure = isHttps(plan_.url);
    socket_ = secure ? new QSslSocket(this) : new QTcpSocket(this);
    // The system keeps what the host sends beyond a block until this one has been handed on.
    socket_->setReadBufferSize(plan_.blockBytes);
    connect(socket_, &QAbstractSocket::readyRead, this, &HttpExchange::onReadable);
    connect(socket_, &QAbstractSocket::disconnected, this, &HttpExchange::onClosed);
    connect(socket_, &QAbstractSocket::errorOccurred, this, &HttpExchange::onError);
    // Plain http and proxied https both start as a plain TCP connection, and the request goes once
    // it is up; only a direct https host goes straight to TLS, sending once encrypted.
    if (!secure || tunnelled()) {
        connect(socket_, &QAbstractSocket::connected, this, &HttpExchange::onConnected);
        socket_->connectToHost(plan_.address, plan_.port);
        return;
    }
    auto* tls = static_cast<QSslSocket*>(socket_);
    connect(tls, &QSslSocket::encrypted, this, &HttpExchange::sendRequest);
    // The certificate is checked against the URL's host name while the connection goes to the
    // address already looked up.
    tls->setPeerVerifyName(plan_.url.host());
    tls->connectToHostEncrypted(plan_.address.toString(), plan_.port, plan_.url.host());
}

void HttpExchange::stop()
{
    over_ = true;
    if (!socket_)
        return;
    // Detaching first keeps abort() from calling back into onClosed() or onError(), which is how
    // no signal follows stop().
    socket_->disconnect(this);
    socket_->abort();
}

void HttpExchange::onConnected()
{
    if (tunnelled())
        return askForTunnel();
    sendRequest();
}

void HttpExchange::askForTunnel()
{
    const QByteArray authority = QUrl::toAce(plan_.url.host()) + ':' + QByteArray::number(portOf(plan_.url));
    socket_->write("CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n\r\n");
}

void HttpExchange::readTunnel()
{
    QByteArray ignored;
    // Whatever is read past the proxy's head goes into ignored and is dropped; a head not yet
    // complete waits for the next read.
    tunnelReader_.read(socket_->read(plan_.blockBytes), ignored);
    if (tunnelReader_.stage() == HttpResponseReader::Stage::Head)
        return;
    if (tunnelReader_.stage() == HttpResponseReader::Stage::Failed)
        return finish(tunnelReader_.error());
    // Any status other than 200, redirects included, ends the exchange with the proxy's status in
    // the text.
    if (tunnelReader_.head().status != 200)
        return finish(
            QStringLiteral("Erro de rede: o proxy recusou a conexão (%1)").arg(tunnelReader_.head().status));
    // From here onReadable() sends every block to take() instead of the tunnel reader.
    tunnelOpen_ = true;
    auto* tls = static_cast<QSslSocket*>(socket_);
    connect(tls, &QSslSocket::encrypted, this, &HttpExchange::sendRequest);
    tls->setPeerVerifyName(plan_.url.host());
    tls->startClientEncryption();
}

void HttpExchange::sendRequest()
{
    // Inside a tunnel the host itself gets the path form; only a proxy fetching plain http gets
    // the absolute form.
    const QByteArray target = targetOf(plan_.url, plan_.viaProxy && !tunnelled());
    if (!isClean(target) || !isClean(plan_.authorization))
        return finish(QStringLiteral("Endereço inválido: %1").arg(plan_.url.toDisplayString()));
    QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + AddressedRequest::hostHeader(plan_.url) +
                         "\r\nUser-Agent: " + HttpFetcher::UserAgent +
                         "\r\nAccept: " + HttpFetcher::AcceptList + "\r\n";
    if (!plan_.authorization.isEmpty())
        request += "Authorization: " + plan_.authorization + "\r\n";
    // The server closes after its answer, and reader_ is told of that close in onClosed().
    request += "Connection: close\r\n\r\n";
    socket_->write(request);
}

void HttpExchange::onReadable()
{
    // over_ stops the loop as soon as a handler has stopped the exchange, so no further block is
    // read after that.
    while (!over_ && socket_->bytesAvailable() > 0) {
        if (tunnelled() && !tunnelOpen_)
            readTunnel();
        else
            take(socket_->read(plan_.blockBytes));
    }
}

void HttpExchange::take(const QByteArray& bytes)
{
    const bool headWaited = reader_.stage() == HttpResponseReader::Stage::Head;
    QByteArray body;
    reader_.read(bytes, body);
    // A slot may stop the exchange or have it deleted during an emit; alive and over_ are checked
    // after each emit so the rest of this block is dropped then.
    const QPointer<HttpExchange> alive(this);
    const auto stage = reader_.stage();
    // The head is announced only on the read where the stage leaves Head, before any body from
    // that same read, even when head and whole body arrive together and reach Done.
    if (headWaited &&
        (stage == HttpResponseReader::Stage::Body || stage == HttpResponseReader::Stage::Done)) {
        emit headArrived();
        if (!alive || over_)
            return;
    }
    if (!body.isEmpty()) {
        emit bodyArrived(body);
        if (!alive || over_)
            return;
    }
    if (stage == HttpResponseReader::Stage::Done)
        finish({});
    else if (stage == HttpResponseReader::Stage::Failed)
        finish(reader_.error());
}

void HttpExchange::onClosed()
{
    // What the system still holds of the response comes first.
    onReadable();
    if (over_)
        return;
    // A proxy that closes before answering CONNECT ends here, before reader_ hears of the close.
    if (tunnelled() && !tunnelOpen_)
        return finish(QStringLiteral("Erro de rede: o proxy encerrou a conexão"));
    // The exchange is whole only if the close leaves the reader Done; otherwise the reader's error
    // is reported.
    reader_.closed();
    finish(reader_.stage() == HttpResponseReader::Stage::Done ? QString() : reader_.error());
}

void HttpExchange::onError(QAbstractSocket::SocketError error)
{
    // The host closing its end is the normal end of a Connection: close response, so it takes the
    // same path as disconnected; whichever comes second finds over_ set.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return onClosed();
    finish(errorText(error));
}

QString HttpExchange::errorText(QAbstractSocket::SocketError error) const
{
    const QString host = plan_.url.host();
    switch (error) {
        case QAbstractSocket::ConnectionRefusedError:
            // A refusing proxy is named rather than the host, which was never reached.
            return plan_.viaProxy ? QStringLiteral("Conexão recusada pelo proxy")
                                  : QStringLiteral("Conexão recusada por %1").arg(host);
        case QAbstractSocket::SocketTimeoutError:
            return QStringLiteral("Tempo esgotado na conexão com %1").arg(host);
        case QAbstractSocket::SslHandshakeFailedError:
            return QStringLiteral("Erro de rede: conexão segura recusada com %1: %2")
                .arg(host, socket_->errorString());
        default:
            return QStringLiteral("Erro de rede: %1").arg(socket_->errorString());
    }
}

void HttpExchange::finish(const QString& error)
{
    // ended() goes out once; stop() comes first so the socket is detached before the slot runs.
    if (over_)
        return;
    stop();
    emit ended(error);
}

#include "moc_HttpExchange.cpp"
