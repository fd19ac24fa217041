#pragma once

#include <QString>
#include <QWidget>

// The main area's e-book page: the reader of the technical manual and the on-line workshop. The
// window's top-bar buttons open a book here; the reader itself (index outline, web view, download)
// is built into this page by its own work.
class EbookPage : public QWidget {
    Q_OBJECT
public:
    explicit EbookPage(QWidget* parent = nullptr);

    // "manual/" or "work/"; empty until a book is opened.
    QString EbookFolder;

    // Called after the window has switched to this page, for the press of "Manual técnico"
    // (folder "manual/") or "Workshop" (folder "work/").
    void openBook(const QString& folder);

    // Loads the index and the start page of the book being read.
    void MIndClick();
};
