#include "WebView.h"

#include "HttpFetcher.h"
#include "InputLimits.h"
#include "PageStructure.h"
#include "PageText.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QTextDocument>

namespace {

const QString FailureTitle = QStringLiteral("Não foi possível abrir a página");

// What stands in for a picture that is refused or still arriving. Never nothing: the document
// would then read the picture's name as a local file by itself.
QImage placeholder()
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A page's picture, of any format the reader knows; null when it does not decode, or when its
// header declares more pixels than any picture of the programs may have or than room (in bytes,
// four a pixel) allows: nothing is then allocated. pixelBytes: what the picture takes.
QImage decodePicture(const QByteArray& bytes, qint64 room, qint64* pixelBytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    *pixelBytes = qint64(size.width()) * size.height() * 4;
    if (!InputLimits::pictureFits(size.width(), size.height()) || *pixelBytes > room)
        return {};
    return reader.read();
}

QUrl withoutFragment(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

bool isPlainText(const QUrl& url, const QByteArray& contentType)
{
    if (!contentType.isEmpty())
        return contentType.trimmed().toLower().startsWith("text/plain");
    return QFileInfo(url.path()).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
}

// Ends a request that may be in the middle of raising a signal: it goes quiet at once and is
// deleted once that signal is over.
void discard(WebRequest*& request)
{
    if (!request)
        return;
    request->abort();
    request->deleteLater();
    request = nullptr;
}

}  // namespace

WebView::WebView(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &WebView::followLink);
}

WebView::~WebView()
{
    // Requests go quiet first: no signal reaches a half-destroyed view.
    discard(pageRequest_);
    stopPictures();
}

void WebView::navigate(const QString& address)
{
    QString text = address;
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));
    open({QUrl(text, QUrl::TolerantMode), false, {}});
}

void WebView::navigateLocal(const QString& folder, const QString& page)
{
    const qsizetype hash = page.indexOf(u'#');
    QUrl url = QUrl::fromLocalFile(folder + page.left(hash));
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    open({url, true, LocalFolder(folder)});
}

void WebView::open(Page page)
{
    // The running page is stopped; its complete, like the new page's begin, comes through the
    // event loop.
    if (opening_ && opening_->begun) {
        discard(pageRequest_);
        QMetaObject::invokeMethod(this, &WebView::downloadComplete, Qt::QueuedConnection);
    }
    const quint64 id = nextId_++;
    opening_ = Opening{id, std::move(page), false};
    QMetaObject::invokeMethod(
        this, [this, id] { start(id); }, Qt::QueuedConnection);
}

void WebView::start(quint64 id)
{
    if (!opening_ || opening_->id != id || opening_->begun)
        return;
    opening_->begun = true;
    emit downloadBegin();
    // A handler of the event may have stopped this page or opened another.
    if (!isOpening(id))
        return;
    if (opening_->page.local)
        startLocal(id);
    else
        startWeb();
}

bool WebView::isOpening(quint64 id) const
{
    return opening_ && opening_->id == id;
}

void WebView::startLocal(quint64 id)
{
    const Page page = opening_->page;
    const QString path = page.url.toLocalFile();
    QByteArray bytes;
    QString error;
    if (!page.folder.read(path, MaxBytes, bytes, error))
        return pageArrived(false, {}, {}, error);
    emit progressChange(bytes.size(), bytes.size());
    if (isOpening(id))
        pageArrived(true, bytes, {}, {});
}

void WebView::startWeb()
{
    const Page page = opening_->page;
    if (!WebRequest::isWebScheme(page.url))
        return pageArrived(false, {}, {}, QStringLiteral("Endereço recusado."));

    const Access access = access_ ? access_() : Access{};
    proxy_ = {};
    if (!access.proxyHost.isEmpty()) {
        const auto port = HttpFetcher::portFromText(access.proxyPort);
        if (!port)
            return pageArrived(false, {}, {}, QStringLiteral("Porta do proxy inválida: ") + access.proxyPort);
        proxy_ = {access.proxyHost, *port};
    }
    login_ = {access.loginHost, access.user, access.password};

    pageRequest_ = new WebRequest(page.url, proxy_, login_, limits(), this);
    connect(pageRequest_, &WebRequest::progress, this, &WebView::progressChange);
    connect(pageRequest_, &WebRequest::finished, this, &WebView::pageArrived);
}

void WebView::pageArrived(bool ok, const QByteArray& body, const QByteArray& contentType,
                          const QString& error)
{
    discard(pageRequest_);
    if (!opening_)
        return;
    const Page page = opening_->page;
    if (ok)
        showPage(page, PageText::decode(body, contentType), isPlainText(page.url, contentType));
    else
        showFailure(page, error);
    complete();
}

void WebView::complete()
{
    opening_.reset();
    emit downloadComplete();
}

void WebView::stop()
{
    stopPictures();
    if (!opening_)
        return;
    discard(pageRequest_);
    if (opening_->begun)
        complete();
    else
        opening_.reset();  // its begin, still queued, finds nothing to start
}

void WebView::showPage(const Page& page, const QString& text, bool plain)
{
    stopPictures();
    ++generation_;
    shown_ = page;
    document()->setBaseUrl(withoutFragment(page.url));
    if (plain)
        setPlainText(PageStructure::boundedPlainText(text));
    else
        setHtml(PageStructure::bounded(text));
    document()->setBaseUrl(withoutFragment(page.url));
    if (page.url.hasFragment())
        scrollToAnchor(page.url.fragment());
}

void WebView::showFailure(const Page& page, const QString& reason)
{
    const QString address = page.local ? page.url.toLocalFile() : page.url.toString();
    showPage({page.url, page.local, {}}, PageText::messagePage(FailureTitle, address, reason), false);
}

void WebView::followLink(const QUrl& link)
{
    const QUrl url = link.isRelative() ? shown_.url.resolved(link) : link;
    const bool samePage = withoutFragment(url) == withoutFragment(shown_.url) && url.hasFragment();
    if (shown_.local) {
        if (!url.isLocalFile() || !shown_.folder.contains(url.toLocalFile()))
            return;
        if (samePage)
            return scrollToAnchor(url.fragment());
        return open({url, true, shown_.folder});
    }
    if (!WebRequest::isWebScheme(url))
        return;
    if (samePage)
        return scrollToAnchor(url.fragment());
    open({url, false, {}});
}

QVariant WebView::loadResource(int type, const QUrl& name)
{
    const QUrl url = name.isRelative() ? shown_.url.resolved(name) : name;
    switch (type) {
        case QTextDocument::ImageResource:
            return picture(url);
        case QTextDocument::StyleSheetResource: {
            // A local book may keep its style sheet beside its pages; a web page's is not fetched.
            QByteArray bytes;
            QString error;
            if (shown_.local && url.isLocalFile() &&
                shown_.folder.read(url.toLocalFile(), MaxBytes, bytes, error))
                return PageText::decode(bytes);
            return QString();
        }
        default:
            return QString();
    }
}

QVariant WebView::picture(const QUrl& url)
{
    if (shown_.local) {
        QByteArray bytes;
        QString error;
        if (url.isLocalFile() && shown_.folder.read(url.toLocalFile(), MaxBytes, bytes, error)) {
            const QImage image = pagePicture(bytes);
            if (!image.isNull())
                return image;
        }
        return placeholder();
    }
    if (!WebRequest::isWebScheme(url) || pictures_.contains(url))
        return placeholder();
    pictures_.insert(url, nullptr);
    pictureQueue_.append(url);
    startWaitingPictures();
    return placeholder();
}

void WebView::startWaitingPictures()
{
    while (picturesArriving_ < PicturesAtOnce && !pictureQueue_.isEmpty())
        startPicture(pictureQueue_.takeFirst());
}

void WebView::startPicture(const QUrl& url)
{
    auto* request = new WebRequest(url, proxy_, login_, limits(), this);
    pictures_.insert(url, request);
    ++picturesArriving_;
    const quint64 generation = generation_;
    connect(request, &WebRequest::finished, this,
            [this, url, generation](bool ok, const QByteArray& body, const QByteArray&, const QString&) {
                pictureArrived(url, generation, ok, body);
            });
}

void WebView::pictureArrived(const QUrl& url, quint64 generation, bool ok, const QByteArray& body)
{
    WebRequest* request = pictures_.take(url);
    discard(request);
    --picturesArriving_;
    startWaitingPictures();
    if (generation != generation_ || !ok)
        return;
    const QImage image = pagePicture(body);
    if (image.isNull())
        return;
    document()->addResource(QTextDocument::ImageResource, url, image);
    // The picture takes its place in the layout.
    document()->markContentsDirty(0, document()->characterCount());
    viewport()->update();
}

QImage WebView::pagePicture(const QByteArray& bytes)
{
    // The total starts again with each page shown; the pictures of a page stopped stay counted.
    if (pixelsGeneration_ != generation_) {
        pixelsGeneration_ = generation_;
        pagePixels_ = 0;
    }
    qint64 pixelBytes = 0;
    QImage image = decodePicture(bytes, PagePixelBytes - pagePixels_, &pixelBytes);
    if (!image.isNull())
        pagePixels_ += pixelBytes;
    return image;
}

void WebView::stopPictures()
{
    for (WebRequest* request : std::as_const(pictures_))
        discard(request);
    pictures_.clear();
    pictureQueue_.clear();
    picturesArriving_ = 0;
}

#include "moc_WebView.cpp"
