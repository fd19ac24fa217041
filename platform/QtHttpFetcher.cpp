#include "QtHttpFetcher.h"

#include "TextCodec.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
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
    // Owner-only whatever the umask; the rename keeps the mode. A file system without modes
    // refuses this, and the file is still written.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    if (request.proxyHost.isEmpty())
        manager_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    else
        manager_->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, request.proxyHost, request.proxyPort));

    busy_ = true;
    abortAsked_ = false;
    std::unique_ptr<QNetworkReply> reply(manager_->get(buildRequest(url, request, idleTimeoutMs_)));
    // The network thread stops reading the socket while a block waits here: however fast a host
    // sends, no more than a block of its body is held in memory.
    reply->setReadBufferSize(BlockBytes);
    current_ = reply.get();

    // Why the request was ended here before the host ended it.
    enum class Cut { None, WriteFailed, TooLarge, Deadline };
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
    bool began = false;
    const auto take = [&] {
        if (cut != Cut::None)
            return;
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
            if (cut == Cut::None && announced() > request.maxBytes)
                cutShort(Cut::TooLarge);
        },
        Qt::QueuedConnection);
    connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The silence limit restarts with every block; this one does not.
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, [&] { cutShort(Cut::Deadline); });
    deadline.start(deadlineMs_);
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
    // What is left after the last readyRead; an empty body still begins and ends.
    if (cut == Cut::None && !abortAsked_ &&
        (reply->bytesAvailable() > 0 || (!began && result.httpStatus != 0)))
        take();
    if (began)
        emit documentEnd();

    const QNetworkReply::NetworkError error = reply->error();
    if (cut == Cut::WriteFailed) {
        result.outcome = Outcome::FileError;
        result.error = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(targetPath, writeError);
    } else if (cut == Cut::TooLarge) {
        result.outcome = Outcome::TooLarge;
        result.error = QStringLiteral("Arquivo grande demais (mais de %1 bytes): %2")
                           .arg(request.maxBytes)
                           .arg(url.toDisplayString());
    } else if (cut == Cut::Deadline) {
        result.outcome = Outcome::NetworkError;
        result.error = QStringLiteral("Tempo esgotado: o download de %1 não terminou em %2 s")
                           .arg(url.toDisplayString())
                           .arg(deadlineMs_ / 1000.0);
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
