#pragma once

#include "InputLimits.h"
#include "LocalFolder.h"
#include "WebRequest.h"

#include <QHash>
#include <QTextBrowser>
#include <QUrl>

#include <functional>
#include <optional>

// The embedded web view of the e-book readers, over QTextBrowser: it shows HTML and runs no script
// ever. Pages, pictures and links go only through this class:
//   - an http page (navigate) is fetched asynchronously with the programs' user agent, through the
//     proxy and with the login of the Access given, and its pictures and links lead only to http
//     or https: no local file is ever read for it;
//   - a local page (navigateLocal) is shown, and its pictures and links followed, only inside the
//     folder it was opened in;
//   - "javascript:", "mailto:" and every other kind of link do nothing.
// A page or a picture is at most MaxBytes; nothing for the idle time fails it. A page's pictures
// together are at most PagePixelBytes once decoded, and at most PicturesAtOnce of them (so
// PictureBytesInFlight) are being downloaded at once, the others waiting their turn: a picture
// past the decoded total is not drawn. A page that cannot be opened shows the view's own page
// "Não foi possível abrir a página" with its address.
//
// Events, always through the event loop and never inside navigate: downloadBegin when a page's
// request starts, progressChange while it arrives, and exactly one downloadComplete for each
// begin, once it is shown, has failed or was stopped (a newer navigation stops the running one).
// Pictures raise none.
class WebView : public QTextBrowser {
    Q_OBJECT
public:
    static constexpr qint64 MaxBytes = 4 * 1024 * 1024;
    // Four bytes a pixel: 256 MiB is sixteen pictures of 2048 x 2048, or four of 4096 x 4096.
    static constexpr qint64 PagePixelBytes = qint64(256) * 1024 * 1024;
    static constexpr qint64 PictureBytesInFlight = qint64(64) * 1024 * 1024;
    static constexpr int PicturesAtOnce = int(PictureBytesInFlight / MaxBytes);
    static constexpr int DefaultIdleTimeoutMs = InputLimits::DownloadSilenceMs;

    // How http pages are fetched; asked for at each navigation, so settings take effect at once.
    struct Access {
        QString proxyHost;  // empty: direct connection
        QString proxyPort;  // as the setting holds it
        QString loginHost;  // the only host a login goes to
        QString user;       // empty: no login
        QString password;
    };
    using AccessSource = std::function<Access()>;

    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    void setAccess(AccessSource source) { access_ = std::move(source); }
    void setIdleTimeoutMs(int ms) { idleTimeoutMs_ = ms; }

    // An http or https page; an address without a scheme is taken as http.
    void navigate(const QString& address);
    // The local page folder + page, where page is a file name or a path inside folder and may end
    // with "#" + an anchor.
    void navigateLocal(const QString& folder, const QString& page);
    // Ends the running page, if any, and the pictures still arriving. The page's downloadComplete
    // comes before stop() returns.
    void stop();

    bool loading() const { return opening_.has_value(); }
    // The page shown, or the address that failed.
    QUrl pageUrl() const { return shown_.url; }

signals:
    void downloadBegin();
    void progressChange(qint64 progress, qint64 progressMax);
    void downloadComplete();

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    struct Page {
        QUrl url;
        bool local = false;
        LocalFolder folder;  // of a local page
    };
    struct Opening {
        quint64 id = 0;
        Page page;
        bool begun = false;
    };

    void open(Page page);
    void start(quint64 id);
    bool isOpening(quint64 id) const;
    void startLocal(quint64 id);
    void startWeb();
    void pageArrived(bool ok, const QByteArray& body, const QByteArray& contentType, const QString& error);
    void complete();
    void showPage(const Page& page, const QString& text, bool plain);
    void showFailure(const Page& page, const QString& reason);
    void followLink(const QUrl& link);
    QVariant picture(const QUrl& url);
    void startWaitingPictures();
    void startPicture(const QUrl& url);
    void pictureArrived(const QUrl& url, quint64 generation, bool ok, const QByteArray& body);
    QImage pagePicture(const QByteArray& bytes);
    void stopPictures();

    AccessSource access_;
    int idleTimeoutMs_ = DefaultIdleTimeoutMs;
    quint64 nextId_ = 1;
    std::optional<Opening> opening_;
    WebRequest* pageRequest_ = nullptr;
    WebRequest::Proxy proxy_;  // of the page shown or being opened, and of its pictures
    WebRequest::Login login_;
    WebRequest::Limits limits() const { return {MaxBytes, idleTimeoutMs_}; }
    Page shown_;
    quint64 generation_ = 0;  // of the page shown: a picture of an older page is dropped
    // The page's pictures asked for: those arriving, and those waiting (null) in pictureQueue_.
    QHash<QUrl, WebRequest*> pictures_;
    QList<QUrl> pictureQueue_;
    int picturesArriving_ = 0;
    quint64 pixelsGeneration_ = 0;  // the page whose pictures pagePixels_ counts
    qint64 pagePixels_ = 0;         // bytes of the pictures decoded for it
};
