#pragma once

#include <QString>

// The e-book reader's web view Web1 as the reader's rules reach it. Its events (a page's download
// begins, progresses, completes) come back through EbookReader's handlers, never inside these
// calls.
class ReaderView {
public:
    virtual ~ReaderView() = default;

    // A web page; an address without a scheme is taken as http.
    virtual void navigate(const QString& address) = 0;
    // The local page folder + page, shown only from inside folder.
    virtual void navigateLocal(const QString& folder, const QString& page) = 0;
    // Ends the page that is loading, if any.
    virtual void stop() = 0;
};
