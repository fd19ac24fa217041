#pragma once

#include "BookReader.h"
#include "IndexLine.h"
#include "ReaderStatus.h"

#include <QList>
#include <QObject>
#include <QString>

class ClientDownloader;
class Connection;
class DownloadProgress;
class ReaderView;
class StatusSink;
struct ClientSettings;

// The client's e-book and news reader: an index outline beside the web view Web1 on the notebooks'
// page 2. The manual lies in ProgramDir as local pages with the index "indice.txt"; the news are pages
// under the web base, whose index "news.txt" is downloaded into ProgramDir at each opening, read
// and deleted. EbookMode tells which book the outline holds: " " the news (web pages), anything
// else the manual (local pages); the outline and the mode change together. What opening a book
// does is the BookReader's; this part adds the client's own: showing the reader first (its start
// page on the first opening of the run, the away report), the mode, and the status line's busy
// lamp and gauge, which follow the web view's events like a download's.
class EbookReader : public QObject, private ReaderStatus {
    Q_OBJECT
public:
    static constexpr QLatin1StringView StartPage{"0.htm"};
    static constexpr QLatin1StringView ManualPage{"0000.htm"};
    static constexpr QLatin1StringView ManualIndex{"indice.txt"};
    static constexpr QLatin1StringView NewsPage{"news.htm"};
    static constexpr QLatin1StringView NewsIndex{"news.txt"};
    static constexpr QChar NewsMode{u' '};
    static constexpr QChar ManualMode{u'*'};

    // programDir ends with "/"; webBase is host[:port] + a path ending "/", without a scheme.
    EbookReader(QString programDir, QString webBase, ClientSettings& settings, Connection& connection,
                ClientDownloader& downloader, DownloadProgress& progress, StatusSink& status,
                QObject* parent = nullptr);

    // The window's web view; without one, pages go nowhere.
    void setView(ReaderView* view) { books_.setView(view); }

    // Opens the reader: both notebooks to page 2 (readerOpened), the start page on the first
    // opening of the run, "fc-" when connected.
    void openReader();
    // The presses of Menu and News (after the family's face and sound): the reader opens, and
    // unless a page or the news index is loading, the book's index and first page are loaded.
    // A news index that breaks the level rule throws its report, after the lines before it were
    // taken; it then stays in ProgramDir.
    void MenuMouseDown();
    void NewsMouseDown();
    // A click on the outline: the number of the line clicked, -1 beside the entries.
    void IndiceClick(int line);
    // Para: the web view stops; a running download goes on.
    void ParaClick();

    // The web view's events.
    void Web1DownloadBegin();
    void Web1DownloadComplete();
    void Web1ProgressChange(qint64 progress, qint64 progressMax);

    const QList<IndexLine>& outline() const { return books_.outline(); }
    bool firstOpening() const { return firstOpening_; }
    const QString& webBase() const { return webBase_; }

signals:
    void readerOpened();
    void outlineChanged();

private:
    BookReader::Book manual() const;
    BookReader::Book news() const;
    // The reader opened, then, unless busy, the book of this mode.
    void openBook(QChar mode, const BookReader::Book& book);

    // The status line's lamp and gauge, shared with the downloads, and its text.
    bool lampBusy() const override;
    void setLampBusy(bool busy) override;
    void setGauge(qint64 position, qint64 maximum) override;
    void emptyGauge() override;
    void showText(const QString& text) override;

    QString programDir_;
    QString webBase_;
    ClientSettings& settings_;
    Connection& connection_;
    DownloadProgress& progress_;
    StatusSink& status_;
    BookReader books_;
    bool firstOpening_ = true;
};
