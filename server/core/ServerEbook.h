#pragma once

#include "BookReader.h"

#include <QString>

#include <optional>

class HttpFetcher;
class ReaderStatus;
struct ServerSettings;

// The server's e-book: the technical manual, local pages in ProgramDir + "manual/", and the
// on-line workshop, pages under UrlBas + "Talewyn/work/", each with its index "indice.txt" and its
// start page "0000.htm". The workshop's index is downloaded into ProgramDir at each opening, with
// the proxy and the HTTP login of the settings of the moment, read and deleted. EbookFolder names
// the book being read; a click on the outline aborts an index still arriving.
class ServerEbook {
public:
    static inline const QString ManualFolder = QStringLiteral("manual/");
    static inline const QString WorkshopFolder = QStringLiteral("work/");

    // The references must outlive the e-book.
    ServerEbook(const ServerSettings& settings, QString programDir, HttpFetcher& fetcher,
                ReaderStatus& status);

    // "manual/" or "work/"; empty until a book is opened.
    QString EbookFolder;

    // The press of "Manual técnico" ("manual/") or "Workshop" ("work/"): the book becomes the one
    // read, for MIndClick to open. false, with nothing changed, while an opening waits for the
    // workshop's index: the book stays the one being opened.
    bool chooseBook(const QString& folder);
    // Loads the index and the start page of the book being read; nothing while a page is loading
    // or the workshop's index is arriving. Throws EventError when the index file cannot be made
    // or the workshop's index breaks the level rule.
    void MIndClick();
    // Opens the page of the index line clicked (-1: a click beside the entries).
    void IndiceClick(int line);

    BookReader& reader() { return reader_; }

    // Where each book lies.
    QString manualFolder() const { return programDir_ + ManualFolder; }
    QString workshopBase() const;

private:
    BookReader::Setup readerSetup();
    std::optional<BookReader::Book> book() const;

    const ServerSettings& settings_;
    QString programDir_;
    HttpFetcher& fetcher_;
    BookReader reader_;
};
