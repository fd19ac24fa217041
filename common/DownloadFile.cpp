#include "DownloadFile.h"

#include "EventError.h"
#include "HttpFetcher.h"

#include <QFile>
#include <QUrl>

namespace {

enum class OldFile { DeletedFirst, KeptUntilReplaced };

QString download(HttpFetcher& fetcher, const QString& dir, const QString& base, const QString& name,
                 const DownloadSettings& settings, OldFile old)
{
    // One download at a time: a second one, asked for inside the first one's wait, neither waits
    // nor disturbs it. The running request is therefore never aborted here.
    if (fetcher.busy())
        return DownloadResult::Failed;
    // The name enters the address percent-encoded (UTF-8): a "#", "?" or "%" in it stays part of the name.
    const QString address = base + QString::fromLatin1(QUrl::toPercentEncoding(name));
    HttpFetcher::Request request{address, settings.proxy, 80, settings.user, settings.password};
    request.emptyReplaces = old == OldFile::DeletedFirst;
    if (!settings.proxy.isEmpty()) {
        const auto port = HttpFetcher::portFromText(settings.proxyPort);
        if (!port)
            return DownloadResult::Failed;
        request.proxyPort = *port;
    }

    const QString path = dir + name;
    if (old == OldFile::DeletedFirst && QFile::exists(path))
        QFile::remove(path);  // a file that cannot be deleted is replaced on success all the same

    // The fetcher writes beside the target and renames on success only: a failed download leaves
    // no file, never an error page or a part of the body.
    const HttpFetcher::Result result = fetcher.get(request, path);
    if (result.outcome == HttpFetcher::Outcome::FileError)
        throw EventError(result.error);
    // A file refused for its size is a failed download, even when it was refused by its announced
    // length before a byte of it was read.
    if (result.outcome == HttpFetcher::Outcome::TooLarge)
        return DownloadResult::Failed;
    if (result.received == 0)
        return DownloadResult::NotFound;
    return result.ok() ? DownloadResult::Ok : DownloadResult::Failed;
}

}  // namespace

QString DownloadFile(HttpFetcher& fetcher, const QString& dir, const QString& base, const QString& name,
                     const DownloadSettings& settings)
{
    return download(fetcher, dir, base, name, settings, OldFile::DeletedFirst);
}

QString DownloadReplacing(HttpFetcher& fetcher, const QString& dir, const QString& base, const QString& name,
                          const DownloadSettings& settings)
{
    return download(fetcher, dir, base, name, settings, OldFile::KeptUntilReplaced);
}
