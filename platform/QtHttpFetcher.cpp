#include "QtHttpFetcher.h"

#include "DownloadTarget.h"
#include "HttpDownload.h"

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

HttpFetcher::Result failed(HttpFetcher::Outcome outcome, const QString& error)
{
    HttpFetcher::Result result;
    result.outcome = outcome;
    result.error = error;
    return result;
}

}  // namespace

QtHttpFetcher::QtHttpFetcher(QObject* parent) : HttpFetcher(parent) {}

QtHttpFetcher::~QtHttpFetcher() = default;

void QtHttpFetcher::abort()
{
    if (current_)
        current_->abort();
}

HttpFetcher::Result QtHttpFetcher::get(const Request& request, const QString& targetPath)
{
    if (busy_)
        return failed(Outcome::Busy, QStringLiteral("Outro download já está em andamento"));
    const QUrl url = toHttpUrl(request.url);
    if (url.isEmpty())
        return failed(Outcome::InvalidUrl, QStringLiteral("Endereço inválido: %1").arg(request.url));
    DownloadTarget file(targetPath);
    QString error;
    if (!file.open(&error))
        return failed(Outcome::FileError, error);

    busy_ = true;
    HttpDownload download(request, url, file, {idleTimeoutMs_, deadlineMs_, MaxRedirects, BlockBytes},
                          lookup_);
    connect(&download, &HttpDownload::documentBegin, this, &HttpFetcher::documentBegin);
    connect(&download, &HttpDownload::documentData, this, &HttpFetcher::documentData);
    connect(&download, &HttpDownload::documentEnd, this, &HttpFetcher::documentEnd);
    current_ = &download;
    const Result result = download.run();
    busy_ = false;
    return result;
}

#include "moc_QtHttpFetcher.cpp"
