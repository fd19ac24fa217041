#pragma once

#include "DetachedHostLookup.h"
#include "HttpFetcher.h"

#include <QPointer>

class HttpDownload;

// The HTTP fetcher over the programs' own HTTP client (HttpDownload, HttpExchange): see HttpFetcher
// for what a get() promises. It must outlive every get() it runs: a handler that runs inside the
// wait may abort it, never delete it.
class QtHttpFetcher : public HttpFetcher {
    Q_OBJECT
public:
    // A request that receives nothing for this long fails as a network error.
    static constexpr int DefaultIdleTimeoutMs = InputLimits::DownloadSilenceMs;
    // A request that has not ended this long after it began fails as a network error.
    static constexpr int DefaultDeadlineMs = InputLimits::DownloadDeadlineMs;
    // A chain of redirects is followed this far, no further.
    static constexpr int MaxRedirects = 50;
    // The network is read a block at a time, each written to the file before the next is read:
    // a body is never held whole in memory, only a block or two of it.
    static constexpr qint64 BlockBytes = 64 * 1024;

    explicit QtHttpFetcher(QObject* parent = nullptr);
    ~QtHttpFetcher() override;

    Result get(const Request& request, const QString& targetPath) override;
    void abort() override;
    bool busy() const override { return busy_; }

    void setIdleTimeoutMs(int ms) { idleTimeoutMs_ = ms; }
    void setDeadlineMs(int ms) { deadlineMs_ = ms; }

private:
    DetachedHostLookup lookup_;
    QPointer<HttpDownload> current_;
    bool busy_ = false;
    int idleTimeoutMs_ = DefaultIdleTimeoutMs;
    int deadlineMs_ = DefaultDeadlineMs;
};
