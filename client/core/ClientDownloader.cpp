/*
 * Forwards downloads to the free DownloadFile functions with this client's fetcher and current
 * proxy settings. Backslashes in the URL base become slashes first.
 */
#include "ClientDownloader.h"

#include "ClientSettings.h"
#include "DownloadFile.h"
#include "HttpFetcher.h"

namespace {

QString withSlashes(QString base)
{
    return base.replace(u'\\', u'/');
}

}  // namespace

DownloadSettings ClientDownloader::settings() const
{
    // Read on every call, so a proxy change applies to the next download; the last two fields keep
    // their defaults.
    return {settings_.Proxy, settings_.PrPort, {}, {}};
}

QString ClientDownloader::DownloadFile(const QString& dir, const QString& urlBase, const QString& fileName)
{
    return ::DownloadFile(fetcher_, dir, withSlashes(urlBase), fileName, settings());
}

QString ClientDownloader::DownloadReplacing(const QString& dir, const QString& urlBase,
                                            const QString& fileName)
{
    return ::DownloadReplacing(fetcher_, dir, withSlashes(urlBase), fileName, settings());
}

bool ClientDownloader::busy() const
{
    return fetcher_.busy();
}
