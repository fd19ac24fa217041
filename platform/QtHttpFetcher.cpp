#include "QtHttpFetcher.h"

#include "TextCodec.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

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

QString networkErrorText(QNetworkReply::NetworkError error, const QNetworkReply& reply)
{
    const QString host = reply.url().host();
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
        case QNetworkReply::OperationCanceledError:  // only the idle time-out cancels on its own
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
    if (!request.user.isEmpty()) {
        // Sent with the first request, not only after a challenge. Names and passwords are
        // Windows-1252 text like everything else the programs send.
        const QByteArray login = TextCodec::encode(request.user) + ':' + TextCodec::encode(request.password);
        http.setRawHeader("Authorization", "Basic " + login.toBase64());
        // The login belongs to the host it was set for: it never follows a redirect elsewhere.
        http.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    }
    return http;
}

}  // namespace

QtHttpFetcher::QtHttpFetcher(QObject* parent)
    : HttpFetcher(parent), manager_(std::make_unique<QNetworkAccessManager>())
{
}

QtHttpFetcher::~QtHttpFetcher() = default;

void QtHttpFetcher::abort()
{
    if (!current_)
        return;
    abortAsked_ = true;
    current_->abort();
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

    if (request.proxyHost.isEmpty())
        manager_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    else
        manager_->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, request.proxyHost, request.proxyPort));

    busy_ = true;
    abortAsked_ = false;
    std::unique_ptr<QNetworkReply> reply(manager_->get(buildRequest(url, request, idleTimeoutMs_)));
    current_ = reply.get();

    bool began = false;
    bool writeFailed = false;
    QString writeError;
    const auto status = [&reply] {
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    };
    const auto take = [&] {
        const QByteArray block = reply->readAll();
        if (!began) {
            began = true;
            emit documentBegin();
        }
        if (block.isEmpty())
            return;
        result.received += block.size();
        // The body of an error response is counted, never stored.
        if (status() < 400 && !writeFailed && file.write(block) != block.size()) {
            writeFailed = true;
            writeError = file.errorString();
            reply->abort();
            return;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        emit documentData(result.received, length.isValid() ? length.toLongLong() : -1);
    };

    QEventLoop loop;
    connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    reply->disconnect(&loop);
    // The wait can also end because the program is quitting (every event loop is told to exit):
    // the body is then incomplete and must not be taken for the whole file.
    if (!reply->isFinished()) {
        abortAsked_ = true;
        reply->abort();
    }

    result.httpStatus = status();
    // What is left after the last readyRead; an empty body still begins and ends.
    if (!writeFailed && !abortAsked_ && (reply->bytesAvailable() > 0 || (!began && result.httpStatus != 0)))
        take();
    if (began)
        emit documentEnd();

    const QNetworkReply::NetworkError error = reply->error();
    if (writeFailed) {
        result.outcome = Outcome::FileError;
        result.error = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(targetPath, writeError);
    } else if (abortAsked_) {
        result.outcome = Outcome::Aborted;
        result.error = QStringLiteral("Download interrompido");
    } else if (result.httpStatus >= 400) {
        result.outcome = Outcome::HttpError;
        const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        result.error =
            QStringLiteral("O servidor respondeu %1 %2").arg(result.httpStatus).arg(reason).trimmed();
    } else if (error != QNetworkReply::NoError) {
        result.outcome = Outcome::NetworkError;
        result.error = networkErrorText(error, *reply);
    } else if (!file.commit()) {
        result.outcome = Outcome::FileError;
        result.error =
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(targetPath, file.errorString());
    } else {
        result.outcome = Outcome::Ok;
    }

    current_ = nullptr;
    busy_ = false;
    return result;
}
