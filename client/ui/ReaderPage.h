#pragma once

#include "ReaderView.h"

#include <QWidget>

class EbookReader;
class WebView;

// Abook's page 2, "Ebook": the web view Web1 of the manual and the news, which the reader drives
// and whose events it follows. The client's web view has no login and no proxy.
class ReaderPage : public QWidget, public ReaderView {
    Q_OBJECT
public:
    // The reader must outlive the page.
    explicit ReaderPage(EbookReader& reader, QWidget* parent = nullptr);
    ~ReaderPage() override;

    void navigate(const QString& address) override;
    void navigateLocal(const QString& folder, const QString& page) override;
    void stop() override;

private:
    EbookReader& reader_;
    WebView* Web1 = nullptr;
};
