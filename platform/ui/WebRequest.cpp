/*
 * Runs one asynchronous GET. start resolves the host's or proxy's name, found picks an IPv4
 * address, and send opens an HttpExchange whose head, body and end signals feed onHead, onBody and
 * onEnded. A redirect loops back into start with the new URL. Every failure goes through fail,
 * which aborts (sets over_, stops the timer, drops the lookup and the exchange) before emitting
 * finished; success emits it after setting over_. silence_ restarts at each start, head and body
 * block, so it measures idleness, not total time.
 */
#include "WebRequest.h"

#include "AddressedRequest.h"
#include "TextCodec.h"

#include <QHostInfo>

namespace {

const QString TooLarge = QStringLiteral("A página ou figura é grande demais.");
const QString Silent = QStringLiteral("Tempo esgotado esperando a página.");

}  // namespace

WebRequest::WebRequest(const QUrl& url, Proxy proxy, Login login, Limits limits, QObject* parent)
    : QObject(parent), proxy_(std::move(proxy)), login_(std::move(login)), limits_(limits)
{
    silence_.setSingleShot(true);
    // A timeout ends the request as a failure, with finished emitted once.
    connect(&silence_, &QTimer::timeout, this, [this] { fail(Silent); });
    // Through the event loop: finished never comes inside the constructor.
    QMetaObject::invokeMethod(
        this, [this, url] { start(url); }, Qt::QueuedConnection);
}

WebRequest::~WebRequest()
{
    // Ends everything quietly, since abort emits no finished.
    abort();
}

bool WebRequest::isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

void WebRequest::abort()
{
    // A start still queued in the event loop then does nothing.
    over_ = true;
    silence_.stop();
    // Later: this may run inside the wait's own handling, or inside the exchange's signal.
    if (lookupWait_)
        lookupWait_->deleteLater();
    // With the pointer cleared, a late lookup answer finds another wait and is ignored.
    lookupWait_ = nullptr;
    endExchange();
}

void WebRequest::endExchange()
{
    if (!exchange_)
        return;
    // Stopped at once, deleted later, as the exchange may be raising the signal that led here.
    exchange_->stop();
    exchange_->deleteLater();
    exchange_ = nullptr;
}

void WebRequest::start(const QUrl& url)
{
    if (over_)
        return;
    url_ = url;
    // Each hop starts with an empty body.
    body_.clear();
    if (limits_.idleTimeoutMs > 0)
        silence_.start(limits_.idleTimeoutMs);
    const bool direct = proxy_.host.isEmpty();
    // On a redirect through a proxy, its address found earlier is reused without a lookup.
    if (!direct && !proxyAddress_.isNull())
        return send(proxyAddress_);
    const QString name = direct ? url.host() : proxy_.host;
    // A literal address needs no lookup: found parses the name itself.
    if (!AddressedRequest::isName(name))
        return found(QHostInfo());
    auto* const wait = new QObject(this);
    lookupWait_ = wait;
    lookup_(name, wait, [this, wait](const QHostInfo& info) {
        // Checks that this answer is for the current wait; an abort or a newer start has replaced
        // or cleared it.
        if (lookupWait_ != wait)
            return;
        wait->deleteLater();
        lookupWait_ = nullptr;
        found(info);
    });
}

void WebRequest::found(const QHostInfo& info)
{
    const bool direct = proxy_.host.isEmpty();
    const QString name = direct ? url_.host() : proxy_.host;
    QHostAddress address;
    if (!AddressedRequest::isName(name)) {
        address = QHostAddress(name);
    } else {
        for (const QHostAddress& candidate : info.addresses()) {
            // Only IPv4 addresses are taken: a host with none fails as not found.
            if (candidate.protocol() == QAbstractSocket::IPv4Protocol) {
                address = candidate;
                break;
            }
        }
    }
    if (address.isNull())
        return fail(direct ? QStringLiteral("Servidor não encontrado: ") + url_.host()
                           : QStringLiteral("Proxy não encontrado"));
    if (!direct)
        proxyAddress_ = address;  // for the redirects that follow too
    send(address);
}

void WebRequest::send(const QHostAddress& address)
{
    QByteArray authorization;
    // The login goes only while still allowed and only to its own host, compared
    // case-insensitively.
    if (loginAllowed_ && !login_.user.isEmpty() && url_.host().compare(login_.host, Qt::CaseInsensitive) == 0)
        authorization =
            "Basic " + (TextCodec::encode(login_.user) + ':' + TextCodec::encode(login_.password)).toBase64();
    const bool direct = proxy_.host.isEmpty();
    exchange_ = new HttpExchange(
        {url_, address, direct ? HttpExchange::portOf(url_) : proxy_.port, !direct, authorization}, this);
    connect(exchange_, &HttpExchange::headArrived, this, &WebRequest::onHead);
    connect(exchange_, &HttpExchange::bodyArrived, this, &WebRequest::onBody);
    connect(exchange_, &HttpExchange::ended, this, &WebRequest::onEnded);
    exchange_->start();
}

void WebRequest::onHead()
{
    if (limits_.idleTimeoutMs > 0)
        silence_.start(limits_.idleTimeoutMs);
    const HttpResponseReader::Head& head = exchange_->head();
    const QByteArray location = head.value("Location");
    // A 3xx without Location is taken as the final response.
    if (head.status >= 300 && head.status < 400 && !location.isEmpty()) {
        // A relative Location resolves against the current address.
        const QUrl next = url_.resolved(QUrl::fromEncoded(location));
        // Ended before the checks, so a refused redirect leaves nothing running.
        endExchange();
        if (!isWebScheme(next))
            return fail(QStringLiteral("Redirecionamento recusado para ") + next.toString());
        // The count spans all hops: with MaxRedirects 5, the sixth redirect fails.
        if (++redirects_ > MaxRedirects)
            return fail(QStringLiteral("Redirecionamentos demais."));
        // Once cleared, the login stays off even if a later redirect returns to its host.
        if (next.host().compare(login_.host, Qt::CaseInsensitive) != 0)
            loginAllowed_ = false;
        return start(next);
    }
    // The announced length can fail the request before any body arrives.
    if (limits_.maxBytes > 0 && exchange_->length() > limits_.maxBytes)
        fail(TooLarge);
}

void WebRequest::onBody(const QByteArray& block)
{
    if (limits_.idleTimeoutMs > 0)
        silence_.start(limits_.idleTimeoutMs);
    body_ += block;
    // Checked after appending, so the size may pass maxBytes by one block before failing.
    if (limits_.maxBytes > 0 && body_.size() > limits_.maxBytes)
        return fail(TooLarge);
    // Error responses report no progress; a negative announced length is reported as 0.
    if (exchange_->head().status < 400)
        emit progress(body_.size(), std::max<qint64>(exchange_->length(), 0));
}

void WebRequest::onEnded(const QString& error)
{
    // Copied, since endExchange gives up the exchange that holds it.
    const HttpResponseReader::Head head = exchange_->head();
    endExchange();
    if (!error.isEmpty())
        return fail(error);
    if (head.status >= 400)
        return fail(QStringLiteral("O servidor respondeu %1 %2")
                        .arg(head.status)
                        .arg(QString::fromLatin1(head.reason.left(200)))
                        .trimmed());
    // The exchange is already ended, so success needs no abort.
    over_ = true;
    silence_.stop();
    emit finished(true, body_, head.value("Content-Type"), {});
}

void WebRequest::fail(const QString& error)
{
    // Everything is torn down before the signal, so a handler that starts anew or deletes this
    // finds nothing running.
    abort();
    emit finished(false, {}, {}, error);
}

#include "moc_WebRequest.cpp"
