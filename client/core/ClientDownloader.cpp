#include "ClientDownloader.h"

#include "ClientSettings.h"
#include "DownloadFile.h"
#include "HttpFetcher.h"

QString ClientDownloader::DownloadFile(const QString& dir, const QString& urlBase, const QString& fileName)
{
    QString base = urlBase;
    base.replace(u'\\', u'/');
    return ::DownloadFile(fetcher_, dir, base, fileName,
                          DownloadSettings{settings_.Proxy, settings_.PrPort, {}, {}});
}

bool ClientDownloader::busy() const
{
    return fetcher_.busy();
}
