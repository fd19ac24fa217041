#pragma once

#include "DownloadFile.h"

#include <QString>

class HttpFetcher;
struct ClientSettings;

// The client's DownloadFile: every download of the client (game files, the address list, the news
// index) goes through the shared download routine with the Proxy and PrPort settings of the moment
// and no login. One download at a time: one asked for inside another's wait fails at once.
class ClientDownloader {
public:
    ClientDownloader(HttpFetcher& fetcher, const ClientSettings& settings)
        : fetcher_(fetcher), settings_(settings)
    {
    }

    // urlBase + fileName into dir + fileName; "Ok!", "Erro no download!" or "Não encontrei
    // arquivo!". A "\" in the base goes out as "/". Throws EventError when the file cannot be made.
    QString DownloadFile(const QString& dir, const QString& urlBase, const QString& fileName);
    // The same, for a game file: an old copy stays unless a whole new one replaces it.
    QString DownloadReplacing(const QString& dir, const QString& urlBase, const QString& fileName);

    // A download is running: this call is inside its wait.
    bool busy() const;

    HttpFetcher& fetcher() { return fetcher_; }

private:
    DownloadSettings settings() const;

    HttpFetcher& fetcher_;
    const ClientSettings& settings_;
};
