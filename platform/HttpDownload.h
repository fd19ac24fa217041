#pragma once

#include "DetachedHostLookup.h"
#include "DownloadTarget.h"
#include "HttpExchange.h"
#include "HttpFetcher.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>
#include <QUrl>

#include <memory>

// One get() of QtHttpFetcher, from its first lookup to its result, each bound in one step:
//   - connection and deadline: the names looked up here, the proxy's once; one deadline for the
//     whole request from its start (lookups, connections, heads, redirects and bodies alike), and a
//     silence limit that restarts at each connection, head and block;
//   - headers: a redirect is followed before a byte of its body is read, an announced length past
//     the bound is refused before the body begins (the head's own bounds are HttpResponseReader's);
//   - data into the file: each block counted against the bound and written before the next is read;
//     an error page's body is counted, never stored;
//   - redirect: only to the web, never from https down to http, a login only to its own origin,
//     at most maxRedirects;
//   - end and status text: the file committed only when the whole body arrived, the outcome and
//     its readable text.
class HttpDownload : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int idleTimeoutMs = 0;
        int deadlineMs = 0;
        int maxRedirects = 0;
        qint64 blockBytes = 0;
    };

    HttpDownload(const HttpFetcher::Request& request, const QUrl& url, DownloadTarget& file, Limits limits,
                 const DetachedHostLookup& lookup);
    ~HttpDownload() override;

    // Runs the request to its end, dispatching the application's events meanwhile.
    HttpFetcher::Result run();
    // Ends the request as Aborted; nothing happens once it has ended.
    void abort();

signals:
    void documentBegin();
    void documentData(qint64 received, qint64 total);
    void documentEnd();

private:
    // Connection and deadline.
    void lookUp(const QString& name, void (HttpDownload::*found)(const QHostAddress&));
    void proxyFound(const QHostAddress& address);
    void nextHop();
    void hostFound(const QHostAddress& address);
    void connectTo(const QHostAddress& address, quint16 port);
    void onSilence();
    QString deadlineText() const;
    // Headers.
    void onHead();
    bool redirecting() const;
    // Data into the file.
    void onBody(const QByteArray& block);
    // Redirect.
    void followRedirect();
    // End and status text.
    void onEnded(const QString& error);
    void finishWhole();
    void finish(HttpFetcher::Outcome outcome, const QString& error);

    HttpFetcher::Request request_;
    QUrl url_;      // as asked for
    QUrl current_;  // of this hop
    DownloadTarget& file_;
    Limits limits_;
    const DetachedHostLookup& lookup_;
    QByteArray authorization_;
    QHostAddress proxy_;
    // The wait for a name: the lookup's answer goes to it, and nowhere once it is gone.
    std::unique_ptr<QObject> lookupWait_;
    std::unique_ptr<HttpExchange> exchange_;
    QEventLoop loop_;
    QTimer deadline_;
    QTimer silence_;
    int redirects_ = 0;
    bool began_ = false;
    bool ended_ = false;
    HttpFetcher::Result result_;
};
