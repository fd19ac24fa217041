#pragma once

#include "DetachedHostLookup.h"
#include "HttpExchange.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

// One GET of a page or a picture for the web view, asynchronous: only http and https, the
// programs' fixed user agent and accept list, at most a size limit of body, and a failure when
// nothing arrives for the idle time. It goes over the programs' own HttpExchange, so the bounds
// of what a host sends around a body (InputLimits::HttpHeadBytes) hold here too. The host's name
// (the proxy's, when there is one) is looked up here, and the connection made to the address
// found. Redirects are followed here, to http or https only; a basic login goes only to its own
// host, and never again once a redirect has led elsewhere.
class WebRequest : public QObject {
    Q_OBJECT
public:
    struct Proxy {
        QString host;  // empty: a direct connection
        quint16 port = 80;
    };
    struct Login {
        QString host;  // the only host the login is sent to
        QString user;  // empty: no login
        QString password;
    };
    struct Limits {
        qint64 maxBytes = 0;
        int idleTimeoutMs = 0;
    };

    static constexpr int MaxRedirects = 5;

    // Starts through the event loop; finished follows later, exactly once unless the request is
    // aborted or deleted first.
    WebRequest(const QUrl& url, Proxy proxy, Login login, Limits limits, QObject* parent = nullptr);
    ~WebRequest() override;

    // Ends the request without a finished signal.
    void abort();

    static bool isWebScheme(const QUrl& url);

signals:
    // Body bytes so far and the announced total, 0 when the response announces none.
    void progress(qint64 received, qint64 total);
    void finished(bool ok, const QByteArray& body, const QByteArray& contentType, const QString& error);

private:
    void start(const QUrl& url);
    void found(const QHostInfo& info);
    void send(const QHostAddress& address);
    void onHead();
    void onBody(const QByteArray& block);
    void onEnded(const QString& error);
    void endExchange();
    void fail(const QString& error);

    DetachedHostLookup lookup_;
    // The wait for an address (a child of this), and the lookup's answer: they go with it.
    QPointer<QObject> lookupWait_;
    // The address asked for, with its host's name.
    QUrl url_;
    Proxy proxy_;
    QHostAddress proxyAddress_;
    Login login_;
    Limits limits_;
    bool loginAllowed_ = true;
    int redirects_ = 0;
    QPointer<HttpExchange> exchange_;
    QTimer silence_;
    QByteArray body_;
    bool over_ = false;
};
