#pragma once

#include <QString>

// An e-book reader's web view as the reader's rules reach it (the server's Web2, the client's
// Web1). Its events (a page's download begins, progresses, completes) come back through the
// reader's handlers, never inside these calls.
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
