#include "EbookReader.h"

#include "ClientDownloader.h"
#include "ClientSettings.h"
#include "Connection.h"
#include "DownloadProgress.h"
#include "StatusSink.h"

namespace {

// The news index lands in ProgramDir; a click on the outline and the stop leave a running download
// alone (it may be a game file's), and a page that has arrived empties the status text.
BookReader::Setup readerSetup(const QString& programDir, ClientDownloader& downloader)
{
    BookReader::Setup setup;
    setup.downloadDir = programDir;
    setup.download = [&downloader](const QString& dir, const QString& base, const QString& name) {
        return downloader.DownloadFile(dir, base, name);
    };
    return setup;
}

}  // namespace

EbookReader::EbookReader(QString programDir, QString webBase, ClientSettings& settings,
                         Connection& connection, ClientDownloader& downloader, DownloadProgress& progress,
                         StatusSink& status, QObject* parent)
    : QObject(parent),
      programDir_(std::move(programDir)),
      webBase_(std::move(webBase)),
      settings_(settings),
      connection_(connection),
      progress_(progress),
      status_(status),
      books_(readerSetup(programDir_, downloader), *this)
{
    connect(&books_, &BookReader::outlineChanged, this, &EbookReader::outlineChanged);
}

BookReader::Book EbookReader::manual() const
{
    return {BookReader::Book::Place::Local, programDir_, ManualPage, ManualIndex};
}

BookReader::Book EbookReader::news() const
{
    return {BookReader::Book::Place::Web, webBase_, NewsPage, NewsIndex};
}

void EbookReader::openReader()
{
    emit readerOpened();
    if (firstOpening_)
        books_.showPage(manual(), StartPage);
    // The start page is on its way: a send that fails below does not bring it again.
    firstOpening_ = false;
    connection_.reportAway();
}

void EbookReader::openBook(QChar mode, const BookReader::Book& book)
{
    openReader();
    // A page or the news index is loading: the reader only opens.
    if (books_.busy())
        return;
    settings_.EbookMode = mode;
    if (books_.open(book))
        firstOpening_ = false;
}

void EbookReader::MenuMouseDown()
{
    openBook(ManualMode, manual());
}

void EbookReader::NewsMouseDown()
{
    openBook(NewsMode, news());
}

void EbookReader::IndiceClick(int line)
{
    books_.IndiceClick(settings_.EbookMode == NewsMode ? news() : manual(), line);
}

void EbookReader::ParaClick()
{
    books_.stop();
}

void EbookReader::Web1DownloadBegin()
{
    books_.DownloadBegin();
}

void EbookReader::Web1DownloadComplete()
{
    books_.DownloadComplete();
}

void EbookReader::Web1ProgressChange(qint64 progress, qint64 progressMax)
{
    books_.ProgressChange(progress, progressMax);
}

bool EbookReader::lampBusy() const
{
    return progress_.lamp() == DownloadProgress::Lamp::Busy;
}

void EbookReader::setLampBusy(bool busy)
{
    progress_.setLamp(busy ? DownloadProgress::Lamp::Busy : DownloadProgress::Lamp::Rest);
}

void EbookReader::setGauge(qint64 position, qint64 maximum)
{
    progress_.setGauge(position, maximum);
}

void EbookReader::emptyGauge()
{
    progress_.setGaugePosition(0);
}

void EbookReader::showText(const QString& text)
{
    status_.showText(text);
}

#include "moc_EbookReader.cpp"
