/*
 * Builds the e-book page and passes events between its widgets and the ServerEbook it owns. Button
 * clicks and outline clicks go to ServerEbook, and the web view's download and progress signals go
 * to its BookReader. The reader and the e-book drive the page back through the ReaderView and
 * ReaderStatus overrides, which touch only Web2, Shp3, G2 and Stk2. The constructor makes this
 * page the reader's view and refills Indice whenever the outline changes.
 */
#include "EbookPage.h"

#include "Artwork.h"
#include "BookReader.h"
#include "EventError.h"
#include "Fonts.h"
#include "Gauge.h"
#include "IndexOutline.h"
#include "PictureButton.h"
#include "ServerSettings.h"
#include "Shape.h"
#include "UiStyle.h"
#include "WebView.h"

#include <QLabel>

EbookPage::EbookPage(const ServerSettings& settings, QString programDir, HttpFetcher& fetcher,
                     const ButtonFaces& faces, ErrorReporter showError, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      ebook_(settings, std::move(programDir), fetcher, *this),
      showError_(std::move(showError))
{
    setObjectName(QStringLiteral("E-book"));

    // Each title label loads "<name>.bmp" at the page's top-left corner and starts hidden;
    // openBook later shows the one that matches the book.
    auto title = [this](const char* name, QSize size) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setPixmap(
            QPixmap::fromImage(Artwork::image(QString::fromLatin1(name) + QStringLiteral(".bmp"), size)));
        label->setGeometry(QRect(QPoint(8, 4), size));
        label->hide();
        return label;
    };
    Image1 = title("Image1", QSize(93, 21));
    Image8 = title("Image8", QSize(129, 24));

    Indice = new IndexOutline(this);
    Indice->setObjectName(QStringLiteral("Indice"));
    Indice->setGeometry(8, 32, 201, 336);
    connect(Indice, &IndexOutline::lineClicked, this, &EbookPage::IndiceClick);

    MInd = PictureButton::withCaption(this, QStringLiteral("MInd"), 8, 376, faces, QStringLiteral("Índice"), 22);
    MStp = PictureButton::withCaption(this, QStringLiteral("MStp"), 100, 376, faces, QStringLiteral("Parar"), 22);
    connect(MInd, &PictureButton::mouseDown, this, &EbookPage::MIndMouseDown);
    connect(MInd, &PictureButton::mouseUp, this, &EbookPage::MIndMouseUp);
    // The index loads on the click, not on the press, and goes through MIndClick so that an
    // EventError ends in the error box.
    connect(MInd, &PictureButton::clicked, this, [this] { MIndClick(); });
    // Stop acts on the press itself; MStp has no click handler.
    connect(MStp, &PictureButton::mouseDown, this, &EbookPage::MStpMouseDown);
    connect(MStp, &PictureButton::mouseUp, this, &EbookPage::MStpMouseUp);

    Shp3 = new Shape(this);
    Shp3->setObjectName(QStringLiteral("Shp3"));
    Shp3->setGeometry(8, 398, 15, 5);
    // The lamp starts Idle; lampBusy compares the lamp's colour with Loading, so the colour itself
    // is the busy state.
    Shp3->setBrushColor(Idle);
    G2 = new Gauge(this);
    G2->setObjectName(QStringLiteral("G2"));
    G2->setGeometry(30, 398, 101, 5);
    Stk2 = UiStyle::caption(this, QStringLiteral("Status"), 8, 406, Fonts::formFont(), Idle);
    Stk2->setObjectName(QStringLiteral("Stk2"));
    Stk2->setFixedWidth(201);

    Web2 = new WebView(this);
    Web2->setObjectName(QStringLiteral("Web2"));
    Web2->setGeometry(222, 0, 553, 425);
    // The access values are read through a function rather than copied, so they are those held in
    // settings_ whenever WebView calls it.
    Web2->setAccess([this] {
        // The login belongs to the workshop's host alone.
        const QString host = QUrl(QStringLiteral("http://") + settings_.UrlBas).host();
        return WebView::Access{settings_.Proxy, settings_.PrPort, host, settings_.Login, settings_.Passw};
    });
    connect(Web2, &WebView::downloadBegin, this, &EbookPage::Web2DownloadBegin);
    connect(Web2, &WebView::downloadComplete, this, &EbookPage::Web2DownloadComplete);
    connect(Web2, &WebView::progressChange, this, &EbookPage::Web2ProgressChange);

    BookReader& reader = ebook_.reader();
    reader.setView(this);
    connect(&reader, &BookReader::outlineChanged, Indice,
            [this] { Indice->showLines(ebook_.reader().outline()); });
}

void EbookPage::openBook(const QString& folder)
{
    // A folder that chooseBook refuses leaves the titles and the index unchanged.
    if (!ebook_.chooseBook(folder))
        return;
    // Only the manual folder shows Image1; any other accepted folder shows Image8.
    const bool manual = folder == ServerEbook::ManualFolder;
    Image1->setVisible(manual);
    Image8->setVisible(!manual);
    MIndClick();
}

void EbookPage::MIndClick()
{
    // An EventError from loading the index is shown through showError_; any other exception goes
    // on to the caller.
    try {
        ebook_.MIndClick();
    } catch (const EventError& error) {
        showError_(error.text());
    }
}

void EbookPage::IndiceClick(int line)
{
    ebook_.IndiceClick(line);
}

void EbookPage::Web2DownloadBegin()
{
    ebook_.reader().DownloadBegin();
}

void EbookPage::Web2DownloadComplete()
{
    ebook_.reader().DownloadComplete();
}

void EbookPage::Web2ProgressChange(qint64 progress, qint64 progressMax)
{
    ebook_.reader().ProgressChange(progress, progressMax);
}

void EbookPage::MStpMouseDown(PictureButton*)
{
    // Stop is handled on the press, through the reader rather than through Web2.
    ebook_.reader().stop();
}

void EbookPage::MStpMouseUp(PictureButton*)
{
    // The release only shows the released face again.
}

void EbookPage::MIndMouseDown(PictureButton*)
{
    // The press only shows the pressed face: the index is loaded on the click.
}

void EbookPage::MIndMouseUp(PictureButton*)
{
    // The release only shows the released face again.
}

void EbookPage::navigate(const QString& address)
{
    Web2->navigate(address);
}

void EbookPage::navigateLocal(const QString& folder, const QString& page)
{
    Web2->navigateLocal(folder, page);
}

void EbookPage::stop()
{
    Web2->stop();
}

bool EbookPage::lampBusy() const
{
    // A lamp colour other than Loading counts as idle.
    return Shp3->brushColor() == Loading;
}

void EbookPage::setLampBusy(bool busy)
{
    Shp3->setBrushColor(busy ? Loading : Idle);
}

void EbookPage::setGauge(qint64 position, qint64 maximum)
{
    G2->setMaximum(maximum);
    G2->setPosition(position);
}

void EbookPage::emptyGauge()
{
    // Only the position returns to zero; the maximum stays as it was last set.
    G2->setPosition(0);
}

void EbookPage::showText(const QString& text)
{
    Stk2->setText(text);
}

#include "moc_EbookPage.cpp"
