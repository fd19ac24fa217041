#pragma once

#include "DetachedHostLookup.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QHostAddress;
class QNetworkAccessManager;
class QNetworkReply;

// One GET of a page or a picture for the web view, asynchronous: only http and https, the
// programs' fixed user agent and accept list, at most a size limit of body, and a failure when
// nothing arrives for the idle time. The host's name (the proxy's, when there is one) is looked up
// here, and the connection made to the address found. Redirects are followed here, to http or https only; a
// basic login goes only to its own host, and never again once a redirect has led elsewhere.
class WebRequest : public QObject {
    Q_OBJECT
public:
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

    // Starts at once; finished follows later, through the event loop, exactly once unless the
    // request is aborted or deleted first.
    WebRequest(QNetworkAccessManager& manager, const QUrl& url, Login login, Limits limits,
               QObject* parent = nullptr);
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
    void send(const QHostAddress& address);
    void onReadyRead();
    void onFinished();
    void fail(const QString& error);

    QNetworkAccessManager& manager_;
    DetachedHostLookup lookup_;
    // The wait for an address (a child of this), and the lookup's answer: they go with it.
    QPointer<QObject> lookupWait_;
    // The address asked for, with its host's name.
    QUrl url_;
    Login login_;
    Limits limits_;
    bool loginAllowed_ = true;
    int redirects_ = 0;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
};
