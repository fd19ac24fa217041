#include "HttpDownload.h"

#include "AddressedRequest.h"
#include "TextCodec.h"

#include <QHostInfo>

namespace {

using Outcome = HttpFetcher::Outcome;

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           HttpExchange::portOf(a) == HttpExchange::portOf(b);
}

// Why a redirect from `from` to `to` is not followed; empty when it is. Only http and https, never
// from https down to http, and with a login only to the same scheme, host and port: the login
// belongs to the host it was set for.
QString refusedRedirect(const QUrl& from, const QUrl& to, bool withLogin)
{
    const QString scheme = to.scheme();
    const bool web =
        (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !to.host().isEmpty();
    if (!web || (HttpExchange::isHttps(from) && scheme == QLatin1String("http")) ||
        (withLogin && !sameOrigin(from, to)))
        return QStringLiteral("Erro de rede: redirecionamento recusado para %1").arg(to.toDisplayString());
    return {};
}

// Sent with the first request, not only after a challenge. Names and passwords are Windows-1252
// text like everything else the programs send.
QByteArray basicLogin(const HttpFetcher::Request& request)
{
    if (request.user.isEmpty())
        return {};
    const QByteArray login = TextCodec::encode(request.user) + ':' + TextCodec::encode(request.password);
    return "Basic " + login.toBase64();
}

}  // namespace

HttpDownload::HttpDownload(const HttpFetcher::Request& request, const QUrl& url, DownloadTarget& file,
                           Limits limits, const DetachedHostLookup& lookup)
    : request_(request),
      url_(url),
      current_(url),
      file_(file),
      limits_(limits),
      lookup_(lookup),
      authorization_(basicLogin(request))
{
    deadline_.setSingleShot(true);
    silence_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { finish(Outcome::NetworkError, deadlineText()); });
    connect(&silence_, &QTimer::timeout, this, &HttpDownload::onSilence);
}

HttpDownload::~HttpDownload() = default;

HttpFetcher::Result HttpDownload::run()
{
    // One deadline for the whole request: lookups, connections, redirects and transfers.
    deadline_.start(limits_.deadlineMs);
    // The proxy, named or not, is reached at its address; the host's name is the proxy's to look up.
    if (request_.proxyHost.isEmpty())
        nextHop();
    else if (AddressedRequest::isName(request_.proxyHost))
        lookUp(request_.proxyHost, &HttpDownload::proxyFound);
    else
        proxyFound(QHostAddress(request_.proxyHost));
    if (!ended_)
        loop_.exec();
    // The wait also ends when the program quits (every event loop is told to exit): the body is
    // then incomplete and must not be taken for the whole file.
    if (!ended_)
        finish(Outcome::Aborted, QStringLiteral("Download interrompido"));
    return result_;
}

void HttpDownload::abort()
{
    finish(Outcome::Aborted, QStringLiteral("Download interrompido"));
}

void HttpDownload::lookUp(const QString& name, void (HttpDownload::*found)(const QHostAddress&))
{
    lookupWait_ = std::make_unique<QObject>();
    silence_.start(limits_.idleTimeoutMs);
    const bool proxy = found == &HttpDownload::proxyFound;
    lookup_(name, lookupWait_.get(), [this, found, proxy, name](const QHostInfo& info) {
        // The wait is inside its own answer here: it goes once that is over.
        lookupWait_.release()->deleteLater();
        for (const QHostAddress& address : info.addresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                return (this->*found)(address);
        }
        finish(Outcome::NetworkError, proxy ? QStringLiteral("Proxy não encontrado")
                                            : QStringLiteral("Servidor não encontrado: %1").arg(name));
    });
}

void HttpDownload::proxyFound(const QHostAddress& address)
{
    proxy_ = address;
    nextHop();
}

void HttpDownload::nextHop()
{
    if (!proxy_.isNull())
        connectTo(proxy_, request_.proxyPort);
    else if (AddressedRequest::isName(current_.host()))
        lookUp(current_.host(), &HttpDownload::hostFound);
    else
        hostFound(QHostAddress(current_.host()));
}

void HttpDownload::hostFound(const QHostAddress& address)
{
    connectTo(address, HttpExchange::portOf(current_));
}

void HttpDownload::connectTo(const QHostAddress& address, quint16 port)
{
    exchange_ = std::make_unique<HttpExchange>(
        HttpExchange::Plan{current_, address, port, !proxy_.isNull(), authorization_, limits_.blockBytes});
    connect(exchange_.get(), &HttpExchange::headArrived, this, &HttpDownload::onHead);
    connect(exchange_.get(), &HttpExchange::bodyArrived, this, &HttpDownload::onBody);
    connect(exchange_.get(), &HttpExchange::ended, this, &HttpDownload::onEnded);
    silence_.start(limits_.idleTimeoutMs);
    exchange_->start();
}

void HttpDownload::onSilence()
{
    finish(Outcome::NetworkError, QStringLiteral("Tempo esgotado na conexão com %1").arg(current_.host()));
}

QString HttpDownload::deadlineText() const
{
    return QStringLiteral("Tempo esgotado: o download de %1 não terminou em %2 s")
        .arg(url_.toDisplayString())
        .arg(limits_.deadlineMs / 1000.0);
}

void HttpDownload::onHead()
{
    result_.httpStatus = exchange_->head().status;
    silence_.start(limits_.idleTimeoutMs);
    // A response that sends elsewhere is followed without a byte of its body read.
    if (redirecting())
        return followRedirect();
    // A body announced too long is refused before any of it is read or shown.
    if (exchange_->length() > request_.maxBytes)
        return finish(Outcome::TooLarge, QStringLiteral("Arquivo grande demais (mais de %1 bytes): %2")
                                             .arg(request_.maxBytes)
                                             .arg(url_.toDisplayString()));
    began_ = true;
    emit documentBegin();
}

bool HttpDownload::redirecting() const
{
    return isRedirectStatus(exchange_->head().status) && !exchange_->head().value("Location").isEmpty();
}

void HttpDownload::onBody(const QByteArray& block)
{
    silence_.start(limits_.idleTimeoutMs);
    result_.received += block.size();
    if (result_.received > request_.maxBytes)
        return finish(Outcome::TooLarge, QStringLiteral("Arquivo grande demais (mais de %1 bytes): %2")
                                             .arg(request_.maxBytes)
                                             .arg(url_.toDisplayString()));
    // The body of an error response is counted, never stored.
    QString error;
    if (result_.httpStatus < 400 && !file_.write(block, &error))
        return finish(Outcome::FileError, error);
    emit documentData(result_.received, exchange_->length());
}

void HttpDownload::followRedirect()
{
    const QUrl next = current_.resolved(QUrl::fromEncoded(exchange_->head().value("Location")));
    exchange_->stop();
    // Stopped inside its own signal: it goes once that is over.
    exchange_.release()->deleteLater();
    const QString refused = refusedRedirect(current_, next, !request_.user.isEmpty());
    if (!refused.isEmpty())
        return finish(Outcome::NetworkError, refused);
    if (redirects_ >= limits_.maxRedirects)
        return finish(Outcome::NetworkError, QStringLiteral("Erro de rede: redirecionamentos demais"));
    ++redirects_;
    current_ = next;
    nextHop();
}

void HttpDownload::onEnded(const QString& error)
{
    if (!error.isEmpty())
        return finish(Outcome::NetworkError, error);
    const HttpResponseReader::Head& head = exchange_->head();
    if (head.status >= 400)
        return finish(Outcome::HttpError, QStringLiteral("O servidor respondeu %1 %2")
                                              .arg(head.status)
                                              .arg(QString::fromLatin1(head.reason.left(200)))
                                              .trimmed());
    finishWhole();
}

void HttpDownload::finishWhole()
{
    // An empty answer replaces nothing when the caller would rather keep what it has.
    if (result_.received == 0 && !request_.emptyReplaces) {
        file_.discard();
        return finish(Outcome::Ok, {});
    }
    QString error;
    if (!file_.commit(&error))
        return finish(Outcome::FileError, error);
    finish(Outcome::Ok, {});
}

void HttpDownload::finish(Outcome outcome, const QString& error)
{
    if (ended_)
        return;
    ended_ = true;
    deadline_.stop();
    silence_.stop();
    // Never inside the lookup's answer, which lets its wait go first: a late answer goes nowhere.
    lookupWait_.reset();
    if (exchange_)
        exchange_->stop();
    if (outcome != Outcome::Ok)
        file_.discard();
    result_.outcome = outcome;
    result_.error = error;
    if (began_)
        emit documentEnd();
    loop_.quit();
}

#include "moc_HttpDownload.cpp"
