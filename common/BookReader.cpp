#include "BookReader.h"

#include "DownloadFile.h"
#include "EventError.h"
#include "LineFile.h"
#include "ReaderStatus.h"
#include "ReaderView.h"

#include <QFile>

BookReader::BookReader(Setup setup, ReaderStatus& status, QObject* parent)
    : QObject(parent), setup_(std::move(setup)), status_(status)
{
}

bool BookReader::busy() const
{
    return downloading_ || status_.lampBusy();
}

bool BookReader::open(const std::optional<Book>& book)
{
    if (busy())
        return false;
    setOutline({});
    if (book) {
        showPage(*book, book->startPage);
        loadIndex(*book);
    }
    status_.setLampBusy(false);
    status_.emptyGauge();
    return true;
}

void BookReader::showPage(const Book& book, const QString& page)
{
    if (!view_)
        return;
    if (book.place == Book::Place::Web)
        view_->navigate(book.base + page);
    else
        view_->navigateLocal(book.base, page);
}

void BookReader::loadIndex(const Book& book)
{
    if (book.place == Book::Place::Web) {
        downloadIndex(book);
        return;
    }
    // A missing index leaves the outline empty; one that breaks the level rule, its first lines.
    loadOutline(book.base + book.index);
}

void BookReader::downloadIndex(const Book& book)
{
    // The download dispatches events: an opening asked for meanwhile does nothing.
    QString result;
    downloading_ = true;
    try {
        result = setup_.download(setup_.downloadDir, book.base, book.index);
    } catch (...) {
        downloading_ = false;
        throw;
    }
    downloading_ = false;
    if (result != DownloadResult::Ok)
        return;  // the outline stays empty; what the download left stays until the next one
    const QString path = setup_.downloadDir + book.index;
    if (const int broken = loadOutline(path))
        throw EventError(IndexLine::brokenRuleText(broken));  // the file stays, to be looked at
    QFile::remove(path);
}

int BookReader::loadOutline(const QString& path)
{
    IndexLine::Index index = IndexLine::readIndex(LineFile::read(path).lines);
    setOutline(std::move(index.lines));
    return index.brokenLine;
}

void BookReader::setOutline(QList<IndexLine> lines)
{
    outline_ = std::move(lines);
    emit outlineChanged();
}

void BookReader::IndiceClick(const std::optional<Book>& book, int line)
{
    if (setup_.abortDownload)
        setup_.abortDownload();  // an index still arriving ends now, with a failure
    if (view_)
        view_->stop();
    if (!book || line < 0 || line >= outline_.size() || !outline_[line].hasPage)
        return;
    // A copy: the page opens from the entry as it was clicked.
    const QString page = outline_[line].page;
    showPage(*book, page);
}

void BookReader::stop()
{
    if (view_)
        view_->stop();
    if (!setup_.stopRests)
        return;
    status_.emptyGauge();
    status_.setLampBusy(false);
    status_.showText(QString());
}

void BookReader::DownloadBegin()
{
    status_.setLampBusy(true);
    status_.emptyGauge();
    status_.showText(QStringLiteral("Baixando página..."));
}

void BookReader::DownloadComplete()
{
    status_.setLampBusy(false);
    status_.showText(setup_.arrivedText);
}

void BookReader::ProgressChange(qint64 progress, qint64 progressMax)
{
    status_.setGauge(progress, progressMax);
}

#include "moc_BookReader.cpp"
