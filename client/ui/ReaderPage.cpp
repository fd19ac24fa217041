/*
 * Wraps a single 504 x 331 web view filling the page and passes its download-begin,
 * download-complete and progress signals to the reader. The page registers itself as the reader's
 * view in the constructor and clears that in the destructor, so the reader is left without a view
 * once the page is gone.
 */
#include "ReaderPage.h"

#include "EbookReader.h"
#include "WebView.h"

ReaderPage::ReaderPage(EbookReader& reader, QWidget* parent) : QWidget(parent), reader_(reader)
{
    setObjectName(QStringLiteral("Ebook"));
    Web1 = new WebView(this);
    Web1->setObjectName(QStringLiteral("Web1"));
    Web1->setGeometry(0, 0, 504, 331);
    connect(Web1, &WebView::downloadBegin, &reader_, &EbookReader::Web1DownloadBegin);
    connect(Web1, &WebView::downloadComplete, &reader_, &EbookReader::Web1DownloadComplete);
    connect(Web1, &WebView::progressChange, &reader_, &EbookReader::Web1ProgressChange);
    reader_.setView(this);
}

ReaderPage::~ReaderPage()
{
    reader_.setView(nullptr);
}

void ReaderPage::navigate(const QString& address)
{
    Web1->navigate(address);
}

void ReaderPage::navigateLocal(const QString& folder, const QString& page)
{
    Web1->navigateLocal(folder, page);
}

void ReaderPage::stop()
{
    Web1->stop();
}

#include "moc_ReaderPage.cpp"
