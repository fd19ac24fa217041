#pragma once

#include "ButtonFaces.h"
#include "IndexLine.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class Gauge;
class HttpFetcher;
class IndexOutline;
class PictureButton;
class QLabel;
class Shape;
class WebView;
struct ServerSettings;

// The main area's e-book page: the reader of the technical manual (local pages in ProgramDir +
// "manual/") and of the on-line workshop (pages under UrlBas + "Talewyn/work/"), an index outline
// beside the web view. Each book's index is read from its "indice.txt" and its start page is
// "0000.htm"; the workshop's index is downloaded into ProgramDir at each opening, read and deleted.
class EbookPage : public QWidget {
    Q_OBJECT
public:
    using ErrorReporter = std::function<void(const QString& text)>;

    // The busy lamp's two colours.
    static inline const QColor Loading{255, 0, 0};
    static inline const QColor Idle{128, 0, 0};

    // The references must outlive the page. showError is the window's error box.
    EbookPage(const ServerSettings& settings, QString programDir, HttpFetcher& fetcher,
              const ButtonFaces& faces, ErrorReporter showError, QWidget* parent = nullptr);

    // "manual/" or "work/"; empty until a book is opened.
    QString EbookFolder;

    // Called after the window has switched to this page, for the press of "Manual técnico"
    // (folder "manual/") or "Workshop" (folder "work/"): the book's title, then MIndClick.
    void openBook(const QString& folder);

    // Loads the index and the start page of the book being read; nothing while a page is loading
    // or while an opening waits for the workshop's index.
    void MIndClick();
    // Opens the page of the index line clicked (-1: a click beside the entries).
    void IndiceClick(int line);

    void Web2DownloadBegin();
    void Web2DownloadComplete();
    void Web2ProgressChange(qint64 progress, qint64 progressMax);

    void MStpMouseDown(PictureButton* sender);
    void MStpMouseUp(PictureButton* sender);
    void MIndMouseDown(PictureButton* sender);
    void MIndMouseUp(PictureButton* sender);

    // Where each book lies.
    QString manualFolder() const { return programDir_ + QStringLiteral("manual/"); }
    QString workshopBase() const;

    // The controls, by their names.
    QLabel* Image1 = nullptr;
    QLabel* Image8 = nullptr;
    IndexOutline* Indice = nullptr;
    WebView* Web2 = nullptr;
    PictureButton* MInd = nullptr;
    PictureButton* MStp = nullptr;
    QLabel* Stk2 = nullptr;
    Shape* Shp3 = nullptr;
    Gauge* G2 = nullptr;

private:
    // false when the opening ends with an error box, before the lamp and the gauge are set back.
    bool openWorkshop();
    void openManual();
    // The outline's lines := the index's, up to a line that breaks the level rule; its number (from
    // 1), or 0 when every line was taken.
    int showIndex(const QStringList& lines);
    void clearIndex();
    bool busy() const;

    const ServerSettings& settings_;
    QString programDir_;
    HttpFetcher& fetcher_;
    ErrorReporter showError_;
    bool openingWorkshop_ = false;
    QList<IndexLine> lines_;  // the outline's
};
