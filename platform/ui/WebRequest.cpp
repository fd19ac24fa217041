#include "WebRequest.h"

#include "AddressedRequest.h"
#include "HttpFetcher.h"
#include "TextCodec.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

WebRequest::WebRequest(QNetworkAccessManager& manager, const QUrl& url, Login login, Limits limits,
                       QObject* parent)
    : QObject(parent), manager_(manager), login_(std::move(login)), limits_(limits)
{
    start(url);
}

WebRequest::~WebRequest()
{
    abort();
}

bool WebRequest::isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

void WebRequest::abort()
{
    // Later: this may run inside the wait's own handling.
    if (lookupWait_)
        lookupWait_->deleteLater();
    lookupWait_ = nullptr;
    if (!reply_)
        return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    // Deleting the reply ends its transfer; an explicit abort() could race an error that the
    // network thread has already posted for it.
    reply->disconnect(this);
    reply->deleteLater();
}

void WebRequest::start(const QUrl& url)
{
    url_ = url;
    body_.clear();
    const QNetworkProxy proxy = manager_.proxy();
    const bool direct = proxy.type() == QNetworkProxy::NoProxy;
    const QString name = direct ? url.host() : proxy.hostName();
    if (!AddressedRequest::isName(name))
        return send({});

    // Answered later, through the event loop, even when the lookup answers at once: finished never
    // comes inside the constructor.
    auto* const wait = new QObject(this);
    lookupWait_ = wait;
    if (limits_.idleTimeoutMs > 0) {
        auto* silence = new QTimer(wait);
        silence->setSingleShot(true);
        connect(silence, &QTimer::timeout, this, [this, wait] {
            if (lookupWait_ == wait)
                fail(QStringLiteral("Tempo esgotado esperando a página."));
        });
        silence->start(limits_.idleTimeoutMs);
    }
    lookup_(name, wait, [this, wait, direct, proxy](const QHostInfo& info) {
        QHostAddress found;
        for (const QHostAddress& address : info.addresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol) {
                found = address;
                break;
            }
        }
        QMetaObject::invokeMethod(
            wait,
            [this, wait, found, direct, proxy] {
                if (lookupWait_ != wait)
                    return;
                wait->deleteLater();
                lookupWait_ = nullptr;
                if (found.isNull())
                    return fail(direct ? QStringLiteral("Servidor não encontrado: ") + url_.host()
                                       : QStringLiteral("Proxy não encontrado"));
                if (direct)
                    return send(found);
                // The proxy at its address, for this request and those that follow.
                QNetworkProxy atAddress = proxy;
                atAddress.setHostName(found.toString());
                manager_.setProxy(atAddress);
                send({});
            },
            Qt::QueuedConnection);
    });
}

void WebRequest::send(const QHostAddress& address)
{
    const QUrl& url = url_;
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", HttpFetcher::UserAgent);
    request.setRawHeader("Accept", HttpFetcher::AcceptList);
    request.setTransferTimeout(limits_.idleTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (loginAllowed_ && !login_.user.isEmpty() &&
        url.host().compare(login_.host, Qt::CaseInsensitive) == 0) {
        const QByteArray login = TextCodec::encode(login_.user) + ':' + TextCodec::encode(login_.password);
        request.setRawHeader("Authorization", "Basic " + login.toBase64());
    }
    if (!address.isNull())
        AddressedRequest::sendTo(request, address);
    reply_ = manager_.get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &WebRequest::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &WebRequest::onFinished);
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (limits_.maxBytes > 0 && total > limits_.maxBytes)
            return fail(QStringLiteral("A página ou figura é grande demais."));
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 300 || status >= 400)
            emit progress(received, std::max<qint64>(total, 0));
    });
}

void WebRequest::onReadyRead()
{
    body_ += reply_->readAll();
    if (limits_.maxBytes > 0 && body_.size() > limits_.maxBytes)
        fail(QStringLiteral("A página ou figura é grande demais."));
}

void WebRequest::fail(const QString& error)
{
    abort();
    emit finished(false, {}, {}, error);
}

void WebRequest::onFinished()
{
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    body_ += reply->readAll();
    reply_ = nullptr;
    reply->deleteLater();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (status >= 300 && status < 400 && location.isValid()) {
        const QUrl next = url_.resolved(location);
        if (!isWebScheme(next))
            return fail(QStringLiteral("Redirecionamento recusado para ") + next.toString());
        if (++redirects_ > MaxRedirects)
            return fail(QStringLiteral("Redirecionamentos demais."));
        if (next.host().compare(login_.host, Qt::CaseInsensitive) != 0)
            loginAllowed_ = false;
        return start(next);
    }
    if (status >= 400) {
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return fail(QStringLiteral("O servidor respondeu %1 %2").arg(status).arg(reason).trimmed());
    }
    if (reply->error() != QNetworkReply::NoError) {
        if (reply->error() == QNetworkReply::OperationCanceledError)
            return fail(QStringLiteral("Tempo esgotado esperando a página."));
        return fail(reply->errorString());
    }
    emit finished(true, body_, reply->rawHeader("Content-Type"), {});
}

#include "moc_WebRequest.cpp"
