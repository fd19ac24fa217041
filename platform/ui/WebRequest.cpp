#include "WebRequest.h"

#include "HttpFetcher.h"
#include "TextCodec.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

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
    body_.clear();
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
        const QUrl next = reply->url().resolved(location);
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
