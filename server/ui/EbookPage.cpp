#include "EbookPage.h"

#include "Artwork.h"
#include "DownloadFile.h"
#include "EventError.h"
#include "Fonts.h"
#include "Gauge.h"
#include "HttpFetcher.h"
#include "IndexOutline.h"
#include "LineFile.h"
#include "PictureButton.h"
#include "ServerSettings.h"
#include "Shape.h"
#include "UiStyle.h"
#include "WebView.h"

#include <QFile>
#include <QLabel>

namespace {

const QString IndexFile = QStringLiteral("indice.txt");
const QString StartPage = QStringLiteral("0000.htm");
const QString ManualFolder = QStringLiteral("manual/");
const QString WorkshopFolder = QStringLiteral("work/");

}  // namespace

EbookPage::EbookPage(const ServerSettings& settings, QString programDir, HttpFetcher& fetcher,
                     const ButtonFaces& faces, ErrorReporter showError, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      programDir_(std::move(programDir)),
      fetcher_(fetcher),
      showError_(std::move(showError))
{
    setObjectName(QStringLiteral("E-book"));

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
    connect(MInd, &PictureButton::clicked, this, [this] { MIndClick(); });
    connect(MStp, &PictureButton::mouseDown, this, &EbookPage::MStpMouseDown);
    connect(MStp, &PictureButton::mouseUp, this, &EbookPage::MStpMouseUp);

    Shp3 = new Shape(this);
    Shp3->setObjectName(QStringLiteral("Shp3"));
    Shp3->setGeometry(8, 398, 15, 5);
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
    Web2->setAccess([this] {
        // The login belongs to the workshop's host alone.
        const QString host = QUrl(QStringLiteral("http://") + settings_.UrlBas).host();
        return WebView::Access{settings_.Proxy, settings_.PrPort, host, settings_.Login, settings_.Passw};
    });
    connect(Web2, &WebView::downloadBegin, this, &EbookPage::Web2DownloadBegin);
    connect(Web2, &WebView::downloadComplete, this, &EbookPage::Web2DownloadComplete);
    connect(Web2, &WebView::progressChange, this, &EbookPage::Web2ProgressChange);
}

QString EbookPage::workshopBase() const
{
    return settings_.UrlBas + QStringLiteral("Talewyn/") + WorkshopFolder;
}

bool EbookPage::busy() const
{
    return Shp3->brushColor() == Loading;
}

void EbookPage::openBook(const QString& folder)
{
    // While an opening waits for the workshop's index, the book stays the one being opened.
    if (openingWorkshop_)
        return;
    const bool manual = folder == ManualFolder;
    Image1->setVisible(manual);
    Image8->setVisible(!manual);
    EbookFolder = folder;
    MIndClick();
}

void EbookPage::MIndClick()
{
    if (openingWorkshop_ || busy())
        return;
    clearIndex();
    if (EbookFolder == WorkshopFolder && !openWorkshop())
        return;
    if (EbookFolder == ManualFolder)
        openManual();
    Shp3->setBrushColor(Idle);
    G2->setPosition(0);
}

bool EbookPage::openWorkshop()
{
    const QString base = workshopBase();
    Web2->navigate(base + StartPage);

    QString result;
    openingWorkshop_ = true;
    try {
        result = DownloadFile(fetcher_, programDir_, base, IndexFile,
                              {settings_.Proxy, settings_.PrPort, settings_.Login, settings_.Passw});
    } catch (const EventError& error) {
        // The index file could not be created: the opening ends here.
        openingWorkshop_ = false;
        showError_(error.text());
        return false;
    }
    openingWorkshop_ = false;
    if (result != DownloadResult::Ok) {
        clearIndex();
        return true;
    }
    const QString path = programDir_ + IndexFile;
    if (const int broken = showIndex(LineFile::read(path).lines)) {
        // The file stays, for the author to see what the index holds.
        showError_(IndexLine::brokenRuleText(broken));
        return false;
    }
    QFile::remove(path);
    return true;
}

void EbookPage::openManual()
{
    Web2->navigateLocal(manualFolder(), StartPage);
    // A missing index leaves the outline empty; one that breaks the level rule, its first lines.
    showIndex(LineFile::read(manualFolder() + IndexFile).lines);
}

int EbookPage::showIndex(const QStringList& lines)
{
    IndexLine::Index index = IndexLine::readIndex(lines);
    lines_ = std::move(index.lines);
    Indice->showLines(lines_);
    return index.brokenLine;
}

void EbookPage::clearIndex()
{
    lines_.clear();
    Indice->clear();
}

void EbookPage::IndiceClick(int line)
{
    // A workshop index still arriving ends now, with a failure.
    fetcher_.abort();
    Web2->stop();
    if (line < 0 || line >= lines_.size() || !lines_[line].hasPage)
        return;
    const QString page = lines_[line].page;
    if (EbookFolder == WorkshopFolder)
        Web2->navigate(workshopBase() + page);
    else if (EbookFolder == ManualFolder)
        Web2->navigateLocal(manualFolder(), page);
}

void EbookPage::Web2DownloadBegin()
{
    Shp3->setBrushColor(Loading);
    G2->setPosition(0);
    Stk2->setText(QStringLiteral("Baixando página..."));
}

void EbookPage::Web2DownloadComplete()
{
    Shp3->setBrushColor(Idle);
    Stk2->setText(QStringLiteral("Status..."));
}

void EbookPage::Web2ProgressChange(qint64 progress, qint64 progressMax)
{
    G2->setMaximum(progressMax);
    G2->setPosition(progress);
}

void EbookPage::MStpMouseDown(PictureButton*)
{
    Web2->stop();
    G2->setPosition(0);
    Shp3->setBrushColor(Idle);
    Stk2->setText(QString());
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
