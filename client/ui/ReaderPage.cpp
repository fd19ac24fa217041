#include "ReaderPage.h"

#include "WebView.h"

ReaderPage::ReaderPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ebook"));
    Web1 = new WebView(this);
    Web1->setObjectName(QStringLiteral("Web1"));
    Web1->setGeometry(0, 0, 504, 331);
}
