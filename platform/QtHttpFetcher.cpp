#include "QtHttpFetcher.h"

#include "AddressedRequest.h"
#include "TextCodec.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

// An address without a scheme is taken as http. Only http and https are fetched: any other scheme
// (file:, ftp:) becomes part of an http host name and fails there, so an address that came from
// the network can never read a local file.
QUrl toHttpUrl(const QString& address)
{
    QString text = address;
    if (!text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        text.prepend(QLatin1String("http://"));
    QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    return url;
}

QString networkErrorText(QNetworkReply::NetworkError error, const QNetworkReply& reply, const QString& host)
{
    switch (error) {
        case QNetworkReply::HostNotFoundError:
            return QStringLiteral("Servidor não encontrado: %1").arg(host);
        case QNetworkReply::ConnectionRefusedError:
            return QStringLiteral("Conexão recusada por %1").arg(host);
        case QNetworkReply::ProxyNotFoundError:
            return QStringLiteral("Proxy não encontrado");
        case QNetworkReply::ProxyConnectionRefusedError:
            return QStringLiteral("Conexão recusada pelo proxy");
        case QNetworkReply::TimeoutError:
        case QNetworkReply::ProxyTimeoutError:
        case QNetworkReply::OperationCanceledError:  // only the silence limit cancels on its own
            return QStringLiteral("Tempo esgotado na conexão com %1").arg(host);
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::ProxyConnectionClosedError:
            return QStringLiteral("Conexão encerrada por %1 antes do fim").arg(host);
        default:
            return QStringLiteral("Erro de rede: %1").arg(reply.errorString());
    }
}

QNetworkRequest buildRequest(const QUrl& url, const HttpFetcher::Request& request, int idleTimeoutMs)
{
    QNetworkRequest http(url);
    http.setTransferTimeout(idleTimeoutMs);
    http.setRawHeader("User-Agent", HttpFetcher::UserAgent);
    http.setRawHeader("Accept", HttpFetcher::AcceptList);
    // Redirects are followed here, each new host looked up like the first.
    http.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!request.user.isEmpty()) {
        // Sent with the first request, not only after a challenge. Names and passwords are
        // Windows-1252 text like everything else the programs send.
        const QByteArray login = TextCodec::encode(request.user) + ':' + TextCodec::encode(request.password);
        http.setRawHeader("Authorization", "Basic " + login.toBase64());
    }
    return http;
}

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 305 || status == 307 || status == 308;
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    const int defaultPort = a.scheme() == QLatin1String("https") ? 443 : 80;
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(defaultPort) == b.port(defaultPort);
}

// Why a redirect from `from` to `to` is not followed; empty when it is. Only http and https, never
// from https down to http, and with a login only to the same scheme, host and port: the login
// belongs to the host it was set for.
QString refusedRedirect(const QUrl& from, const QUrl& to, bool withLogin)
{
    const QString scheme = to.scheme();
    const bool web =
        (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !to.host().isEmpty();
    if (!web || (from.scheme() == QLatin1String("https") && scheme == QLatin1String("http")) ||
        (withLogin && !sameOrigin(from, to)))
        return QStringLiteral("Erro de rede: redirecionamento recusado para %1").arg(to.toDisplayString());
    return {};
}

}  // namespace

QtHttpFetcher::QtHttpFetcher(QObject* parent)
    : HttpFetcher(parent), manager_(std::make_unique<QNetworkAccessManager>())
{
}

QtHttpFetcher::~QtHttpFetcher() = default;

void QtHttpFetcher::abort()
{
    if (lookupWait_) {
        abortAsked_ = true;
        lookupWait_->quit();
    }
    if (!current_)
        return;
    abortAsked_ = true;
    current_->abort();
}

QtHttpFetcher::Lookup QtHttpFetcher::waitForAddress(const QString& host, const QDeadlineTimer& ends,
                                                    QHostAddress* address)
{
    // The answer goes to a context of this wait only: once the wait is over, a late answer has
    // nowhere to go, and the lookup's thread is left to the resolver.
    std::optional<QHostInfo> info;
    QEventLoop loop;
    auto context = std::make_unique<QObject>();
    lookup_(host, context.get(), [&](const QHostInfo& answer) {
        info = answer;
        loop.quit();
    });
    const qint64 remaining = ends.remainingTime();
    const bool deadlineFirst = remaining <= idleTimeoutMs_;
    bool timedOut = false;
    if (!info) {
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        timeout.start(int(std::min<qint64>(remaining, idleTimeoutMs_)));
        lookupWait_ = &loop;
        loop.exec();
        lookupWait_ = nullptr;
    }
    context.reset();
    if (!info) {
        if (timedOut && !abortAsked_)
            return deadlineFirst ? Lookup::Deadline : Lookup::Silence;
        // abort(), or the program is quitting (every event loop is told to exit).
        abortAsked_ = true;
        return Lookup::Aborted;
    }
    for (const QHostAddress& candidate : info->addresses()) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol) {
            *address = candidate;
            return Lookup::Found;
        }
    }
    return Lookup::NotFound;
}

HttpFetcher::Result QtHttpFetcher::get(const Request& request, const QString& targetPath)
{
    Result result;
    if (busy_) {
        result.outcome = Outcome::Busy;
        result.error = QStringLiteral("Outro download já está em andamento");
        return result;
    }

    const QUrl url = toHttpUrl(request.url);
    if (url.isEmpty()) {
        result.outcome = Outcome::InvalidUrl;
        result.error = QStringLiteral("Endereço inválido: %1").arg(request.url);
        return result;
    }

    // The body goes to a temporary file beside the target; the target is replaced only on success.
    QSaveFile file(targetPath);
    if (!file.open(QIODevice::WriteOnly)) {
        result.outcome = Outcome::FileError;
        result.error =
            QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(targetPath, file.errorString());
        return result;
    }
    // Owner-only whatever the umask; the rename keeps the mode. A file system without modes
    // refuses this, and the file is still written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    busy_ = true;
    abortAsked_ = false;
    // The deadline holds for the whole request: lookups, redirects and transfers.
    const QDeadlineTimer ends(deadlineMs_);
    QUrl current = url;
    const auto finish = [&](Outcome outcome, const QString& error) {
        result.outcome = outcome;
        result.error = error;
        current_ = nullptr;
        busy_ = false;
        return result;
    };
    const auto deadlineText = [&] {
        return QStringLiteral("Tempo esgotado: o download de %1 não terminou em %2 s")
            .arg(url.toDisplayString())
            .arg(deadlineMs_ / 1000.0);
    };
    // A lookup that did not find an address ends the request here.
    const auto lookupFailed = [&](Lookup why, const QString& notFound) {
        switch (why) {
            case Lookup::NotFound:
                return finish(Outcome::NetworkError, notFound);
            case Lookup::Silence:
                return finish(Outcome::NetworkError,
                              QStringLiteral("Tempo esgotado na conexão com %1").arg(current.host()));
            case Lookup::Deadline:
                return finish(Outcome::NetworkError, deadlineText());
            default:
                return finish(Outcome::Aborted, QStringLiteral("Download interrompido"));
        }
    };

    // The proxy, named or not, is reached at its address; the host's name is the proxy's to look up.
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    if (!request.proxyHost.isEmpty()) {
        QString proxyAt = request.proxyHost;
        if (AddressedRequest::isName(proxyAt)) {
            QHostAddress address;
            const Lookup found = waitForAddress(proxyAt, ends, &address);
            if (found != Lookup::Found)
                return lookupFailed(found, QStringLiteral("Proxy não encontrado"));
            proxyAt = address.toString();
        }
        proxy = QNetworkProxy(QNetworkProxy::HttpProxy, proxyAt, request.proxyPort);
    }
    manager_->setProxy(proxy);

    for (int redirects = 0;; ++redirects) {
        QNetworkRequest http = buildRequest(current, request, idleTimeoutMs_);
        if (proxy.type() == QNetworkProxy::NoProxy && AddressedRequest::isName(current.host())) {
            QHostAddress address;
            const Lookup found = waitForAddress(current.host(), ends, &address);
            if (found != Lookup::Found)
                return lookupFailed(found, QStringLiteral("Servidor não encontrado: %1").arg(current.host()));
            AddressedRequest::sendTo(http, address);
        }
        // Connections are kept by address: one made for another name (another certificate, another
        // site on the same address) is not reused.
        if (current.host().compare(lastHost_, Qt::CaseInsensitive) != 0) {
            manager_->clearConnectionCache();
            lastHost_ = current.host();
        }

        std::unique_ptr<QNetworkReply> reply(manager_->get(http));
        // The network thread stops reading the socket while a block waits here: however fast a host
        // sends, no more than a block of its body is held in memory.
        reply->setReadBufferSize(BlockBytes);
        current_ = reply.get();

        // Why the request was ended here before the host ended it.
        enum class Cut { None, WriteFailed, TooLarge, Deadline, Redirect };
        Cut cut = Cut::None;
        QString writeError;
        const auto cutShort = [&](Cut why) {
            if (cut == Cut::None)
                cut = why;
            reply->abort();
        };
        const auto status = [&reply] {
            return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        };
        const auto announced = [&reply]() -> qint64 {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            return length.isValid() ? length.toLongLong() : -1;
        };
        // A response that sends elsewhere is followed without a byte of its body read.
        const auto redirecting = [&] {
            return isRedirectStatus(status()) && !reply->rawHeader("Location").isEmpty();
        };
        bool began = false;
        const auto take = [&] {
            if (cut != Cut::None)
                return;
            if (redirecting())
                return cutShort(Cut::Redirect);
            // A body announced too long is refused before any of it is read or shown.
            if (announced() > request.maxBytes)
                return cutShort(Cut::TooLarge);
            const QByteArray block = reply->readAll();
            if (!began) {
                began = true;
                emit documentBegin();
            }
            if (block.isEmpty())
                return;
            result.received += block.size();
            if (result.received > request.maxBytes)
                return cutShort(Cut::TooLarge);
            // The body of an error response is counted, never stored.
            if (status() < 400 && file.write(block) != block.size()) {
                writeError = file.errorString();
                return cutShort(Cut::WriteFailed);
            }
            emit documentData(result.received, announced());
        };

        QEventLoop loop;
        // Refused as soon as the headers are in, not only at the first block. The reply is still
        // inside its own handling of the headers: it is aborted once that is over.
        connect(
            reply.get(), &QNetworkReply::metaDataChanged, &loop,
            [&] {
                if (cut != Cut::None)
                    return;
                if (redirecting())
                    cutShort(Cut::Redirect);
                else if (announced() > request.maxBytes)
                    cutShort(Cut::TooLarge);
            },
            Qt::QueuedConnection);
        connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
        connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The silence limit restarts with every block; this one does not.
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &loop, [&] { cutShort(Cut::Deadline); });
        deadline.start(int(std::max<qint64>(ends.remainingTime(), 0)));
        if (!reply->isFinished())
            loop.exec();
        deadline.stop();
        reply->disconnect(&loop);
        // The wait can also end because the program is quitting (every event loop is told to exit):
        // the body is then incomplete and must not be taken for the whole file.
        if (!reply->isFinished()) {
            abortAsked_ = true;
            reply->abort();
        }

        result.httpStatus = status();
        if (cut == Cut::None && !abortAsked_ && redirecting())
            cut = Cut::Redirect;
        if (cut == Cut::Redirect && !abortAsked_) {
            const QUrl next = current.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
            const QString refused = refusedRedirect(current, next, !request.user.isEmpty());
            if (!refused.isEmpty())
                return finish(Outcome::NetworkError, refused);
            if (redirects >= MaxRedirects)
                return finish(Outcome::NetworkError,
                              QStringLiteral("Erro de rede: redirecionamentos demais"));
            current = next;
            continue;
        }

        // What is left after the last readyRead; an empty body still begins and ends.
        if (cut == Cut::None && !abortAsked_ &&
            (reply->bytesAvailable() > 0 || (!began && result.httpStatus != 0)))
            take();
        if (began)
            emit documentEnd();

        const QNetworkReply::NetworkError error = reply->error();
        if (cut == Cut::WriteFailed)
            return finish(
                Outcome::FileError,
                QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(targetPath, writeError));
        if (cut == Cut::TooLarge)
            return finish(Outcome::TooLarge, QStringLiteral("Arquivo grande demais (mais de %1 bytes): %2")
                                                 .arg(request.maxBytes)
                                                 .arg(url.toDisplayString()));
        if (cut == Cut::Deadline)
            return finish(Outcome::NetworkError, deadlineText());
        if (abortAsked_)
            return finish(Outcome::Aborted, QStringLiteral("Download interrompido"));
        if (result.httpStatus >= 400) {
            const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            return finish(
                Outcome::HttpError,
                QStringLiteral("O servidor respondeu %1 %2").arg(result.httpStatus).arg(reason).trimmed());
        }
        if (error != QNetworkReply::NoError)
            return finish(Outcome::NetworkError, networkErrorText(error, *reply, current.host()));
        if (!file.commit())
            return finish(Outcome::FileError, QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                                  .arg(targetPath, file.errorString()));
        return finish(Outcome::Ok, {});
    }
}

#include "moc_QtHttpFetcher.cpp"
