#pragma once

#include "IndexLine.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class ReaderStatus;
class ReaderView;

// What both e-book readers do alike, whatever their books: a book opens with its start page and
// its index, read from a local folder or downloaded, read and deleted; a click on the outline opens
// the entry's page under the book's base; the stop ends the page; and the busy lamp, the gauge and
// the status text follow the web view's events. Which book is being read is the program's to keep:
// it hands the book in. The reader reaches the web view through ReaderView and what stands beside
// it through ReaderStatus.
class BookReader : public QObject {
    Q_OBJECT
public:
    // One book: its pages lie in a local folder or under a web base, its index file beside them.
    struct Book {
        enum class Place { Local, Web };
        Place place = Place::Local;
        QString base;  // a local folder ending "/", or host + path ending "/" without a scheme
        QString startPage;
        QString index;  // the index file's name under base
    };

    // The program's DownloadFile: base + name into dir + name, giving its result text; throws
    // EventError when the file cannot be made.
    using Download = std::function<QString(const QString& dir, const QString& base, const QString& name)>;

    // Where the two programs differ.
    struct Setup {
        QString downloadDir;  // where a web book's index lands, to be read and deleted
        Download download;
        std::function<void()> abortDownload;  // run by a click on the outline; empty: a download goes on
        QString arrivedText;                  // the status text once a page has arrived
        bool stopRests = false;  // the stop also sets the lamp and the gauge back, empties the text
    };

    // The status must outlive the reader.
    BookReader(Setup setup, ReaderStatus& status, QObject* parent = nullptr);

    // The web view; without one, pages go nowhere.
    void setView(ReaderView* view) { view_ = view; }

    // A web book's index is arriving: this call runs inside its wait.
    bool downloading() const { return downloading_; }
    // A page is loading (the lamp is red) or an index is arriving: no book opens.
    bool busy() const;

    // Unless busy: the outline is emptied, the book's start page asked for and its index loaded,
    // then the lamp goes to rest and the gauge to 0; without a book only the outline empties. A
    // missing index leaves the outline empty. An index that breaks the level rule gives the lines
    // before the offending one: a local book's silently, a web book's by throwing the report
    // (its file then stays, to be looked at, and the lamp and gauge are left as they are).
    // false, with nothing done, when busy.
    bool open(const std::optional<Book>& book);

    // A page of the book (a page name or path under its base).
    void showPage(const Book& book, const QString& page);

    // A click on the outline, the line's number or -1 beside the entries: the running download is
    // aborted (where the setup says so), the view stops, and an entry with a page opens it in book.
    void IndiceClick(const std::optional<Book>& book, int line);

    // The stop button: the page that is loading ends.
    void stop();

    // The web view's events.
    void DownloadBegin();
    void DownloadComplete();
    void ProgressChange(qint64 progress, qint64 progressMax);

    const QList<IndexLine>& outline() const { return outline_; }

signals:
    void outlineChanged();

private:
    void loadIndex(const Book& book);
    void downloadIndex(const Book& book);
    // The outline := the index's lines up to one that breaks the level rule; its number, or 0.
    int loadOutline(const QString& path);
    void setOutline(QList<IndexLine> lines);

    Setup setup_;
    ReaderStatus& status_;
    ReaderView* view_ = nullptr;
    QList<IndexLine> outline_;
    bool downloading_ = false;
};
