/*
 * Sets up a BookReader whose downloads go through the shared fetcher, with the settings read at
 * each call. It works out the book to read from EbookFolder and passes the outline's clicks on to
 * the reader.
 */
#include "ServerEbook.h"

#include "DownloadFile.h"
#include "HttpFetcher.h"
#include "ServerSettings.h"

namespace {

const QString IndexFile = QStringLiteral("indice.txt");
const QString StartPage = QStringLiteral("0000.htm");

}  // namespace

ServerEbook::ServerEbook(const ServerSettings& settings, QString programDir, HttpFetcher& fetcher,
                         ReaderStatus& status)
    : settings_(settings),
      programDir_(std::move(programDir)),
      fetcher_(fetcher),
      reader_(readerSetup(), status)
{
}

BookReader::Setup ServerEbook::readerSetup()
{
    BookReader::Setup setup;
    setup.downloadDir = programDir_;
    // The settings of the moment, the HTTP login included.
    setup.download = [this](const QString& dir, const QString& base, const QString& name) {
        return DownloadFile(fetcher_, dir, base, name,
                            {settings_.Proxy, settings_.PrPort, settings_.Login, settings_.Passw});
    };
    // A click on the outline ends a workshop index still arriving.
    setup.abortDownload = [this] { fetcher_.abort(); };
    setup.arrivedText = QStringLiteral("Status...");
    setup.stopRests = true;
    return setup;
}

QString ServerEbook::workshopBase() const
{
    // Example: with UrlBas "localhost/", the workshop lies under "localhost/Talewyn/work/".
    return settings_.UrlBas + QStringLiteral("Talewyn/") + WorkshopFolder;
}

std::optional<BookReader::Book> ServerEbook::book() const
{
    using Place = BookReader::Book::Place;
    if (EbookFolder == ManualFolder)
        return BookReader::Book{Place::Local, manualFolder(), StartPage, IndexFile};
    if (EbookFolder == WorkshopFolder)
        return BookReader::Book{Place::Web, workshopBase(), StartPage, IndexFile};
    // Any other EbookFolder, the empty one before the first choice included, gives no book.
    return std::nullopt;
}

bool ServerEbook::chooseBook(const QString& folder)
{
    // While an index is arriving, the folder is left alone, so the book being opened stays the one
    // read.
    if (reader_.downloading())
        return false;
    EbookFolder = folder;
    return true;
}

void ServerEbook::MIndClick()
{
    reader_.open(book());
}

void ServerEbook::IndiceClick(int line)
{
    reader_.IndiceClick(book(), line);
}
