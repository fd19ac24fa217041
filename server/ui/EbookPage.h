#pragma once

#include "ButtonFaces.h"
#include "ReaderStatus.h"
#include "ReaderView.h"
#include "ServerEbook.h"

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

// The main area's e-book page: the index outline beside the web view, with the books' titles, the
// index and stop buttons, the busy lamp, the gauge and the status text. What the page does is the
// ServerEbook's; the page is its web view and its status.
class EbookPage : public QWidget, public ReaderView, public ReaderStatus {
    Q_OBJECT
public:
    using ErrorReporter = std::function<void(const QString& text)>;

    // The busy lamp's two colours.
    static inline const QColor Loading{255, 0, 0};
    static inline const QColor Idle{128, 0, 0};

    // The references must outlive the page. showError is the window's error box.
    EbookPage(const ServerSettings& settings, QString programDir, HttpFetcher& fetcher,
              const ButtonFaces& faces, ErrorReporter showError, QWidget* parent = nullptr);

    ServerEbook& ebook() { return ebook_; }

    // Called after the window has switched to this page, for the press of "Manual técnico"
    // (folder "manual/") or "Workshop" (folder "work/"): the book's title, then MIndClick.
    void openBook(const QString& folder);

    // The e-book's handlers; a failure is shown in the error box.
    void MIndClick();
    void IndiceClick(int line);

    void Web2DownloadBegin();
    void Web2DownloadComplete();
    void Web2ProgressChange(qint64 progress, qint64 progressMax);

    void MStpMouseDown(PictureButton* sender);
    void MStpMouseUp(PictureButton* sender);
    void MIndMouseDown(PictureButton* sender);
    void MIndMouseUp(PictureButton* sender);

    // The web view Web2, as the e-book drives it.
    void navigate(const QString& address) override;
    void navigateLocal(const QString& folder, const QString& page) override;
    void stop() override;
    // The lamp Shp3, the gauge G2 and the status text Stk2.
    bool lampBusy() const override;
    void setLampBusy(bool busy) override;
    void setGauge(qint64 position, qint64 maximum) override;
    void emptyGauge() override;
    void showText(const QString& text) override;

private:
    const ServerSettings& settings_;
    ServerEbook ebook_;
    ErrorReporter showError_;

    QLabel* Image1 = nullptr;
    QLabel* Image8 = nullptr;
    IndexOutline* Indice = nullptr;
    WebView* Web2 = nullptr;
    PictureButton* MInd = nullptr;
    PictureButton* MStp = nullptr;
    QLabel* Stk2 = nullptr;
    Shape* Shp3 = nullptr;
    Gauge* G2 = nullptr;
};
