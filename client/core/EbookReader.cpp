#include "EbookReader.h"

#include "ClientDownloader.h"
#include "ClientSettings.h"
#include "Connection.h"
#include "DownloadFile.h"
#include "DownloadProgress.h"
#include "EventError.h"
#include "LineFile.h"
#include "ReaderView.h"
#include "StatusSink.h"

#include <QFile>

EbookReader::EbookReader(QString programDir, QString webBase, ClientSettings& settings, Connection& connection,
                         ClientDownloader& downloader, DownloadProgress& progress, StatusSink& status,
                         QObject* parent)
    : QObject(parent),
      programDir_(std::move(programDir)),
      webBase_(std::move(webBase)),
      settings_(settings),
      connection_(connection),
      downloader_(downloader),
      progress_(progress),
      status_(status)
{
}

bool EbookReader::busy() const
{
    return loadingNews_ || progress_.lamp() == DownloadProgress::Lamp::Busy;
}

void EbookReader::Bt1Click()
{
    emit readerOpened();
    if (firstOpening_ && view_)
        view_->navigateLocal(programDir_, StartPage);
    // The start page is on its way: a send that fails below does not bring it again.
    firstOpening_ = false;
    connection_.reportAway();
}

bool EbookReader::openBook(QChar mode)
{
    Bt1Click();
    if (busy())
        return false;
    setOutline({});
    settings_.EbookMode = mode;
    return true;
}

void EbookReader::MenuMouseDown()
{
    if (!openBook(ManualMode))
        return;
    if (view_)
        view_->navigateLocal(programDir_, ManualPage);
    // A missing index leaves the outline empty; one that breaks the level rule, its first lines.
    loadOutline(programDir_ + ManualIndex);
    rest();
}

void EbookReader::NewsMouseDown()
{
    if (!openBook(NewsMode))
        return;
    if (view_)
        view_->navigate(webBase_ + NewsPage);
    loadNewsIndex();
    rest();
}

void EbookReader::loadNewsIndex()
{
    // The download dispatches events: a Menu or News press meanwhile only opens the reader.
    QString result;
    loadingNews_ = true;
    try {
        result = downloader_.DownloadFile(programDir_, webBase_, NewsIndex);
    } catch (...) {
        loadingNews_ = false;
        throw;
    }
    loadingNews_ = false;
    if (result != DownloadResult::Ok)
        return;  // the outline stays empty
    const QString path = programDir_ + NewsIndex;
    if (const int broken = loadOutline(path))
        throw EventError(IndexLine::brokenRuleText(broken));  // the file stays, to be looked at
    QFile::remove(path);
}

int EbookReader::loadOutline(const QString& path)
{
    IndexLine::Index index = IndexLine::readIndex(LineFile::read(path).lines);
    setOutline(std::move(index.lines));
    return index.brokenLine;
}

void EbookReader::setOutline(QList<IndexLine> lines)
{
    outline_ = std::move(lines);
    emit outlineChanged();
}

void EbookReader::rest()
{
    progress_.setLamp(DownloadProgress::Lamp::Rest);
    progress_.setGaugePosition(0);
    firstOpening_ = false;
}

void EbookReader::IndiceClick(int line)
{
    if (view_)
        view_->stop();
    if (line < 0 || line >= outline_.size() || !outline_[line].hasPage || !view_)
        return;
    const QString& page = outline_[line].page;
    if (settings_.EbookMode == NewsMode)
        view_->navigate(webBase_ + page);
    else
        view_->navigateLocal(programDir_, page);
}

void EbookReader::ParaClick()
{
    if (view_)
        view_->stop();
}

void EbookReader::Web1DownloadBegin()
{
    progress_.setLamp(DownloadProgress::Lamp::Busy);
    progress_.setGaugePosition(0);
    status_.showText(QStringLiteral("Baixando página..."));
}

void EbookReader::Web1DownloadComplete()
{
    progress_.setLamp(DownloadProgress::Lamp::Rest);
    status_.showText(QString());
}

void EbookReader::Web1ProgressChange(qint64 progress, qint64 progressMax)
{
    progress_.setGauge(progress, progressMax);
}
