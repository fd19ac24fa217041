#pragma once

#include <QWidget>

class WebView;

// Abook's page 2, "Ebook": the web view Web1 of the manual and the news.
class ReaderPage : public QWidget {
    Q_OBJECT
public:
    explicit ReaderPage(QWidget* parent = nullptr);

    WebView* Web1 = nullptr;
};
