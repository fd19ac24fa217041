#include "EbookPage.h"

EbookPage::EbookPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("E-book"));
}

void EbookPage::openBook(const QString& folder)
{
    EbookFolder = folder;
    MIndClick();
}

void EbookPage::MIndClick()
{
    // The reader fills this in: index and start page of EbookFolder.
}
