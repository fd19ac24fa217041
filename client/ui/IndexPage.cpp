/*
 * Shows the reader's outline in the index control, redrawing it whenever the reader announces a
 * change. Each clicked line is sent back to the reader under the event guard.
 */
#include "IndexPage.h"

#include "EbookReader.h"
#include "EventGuard.h"
#include "IndexOutline.h"

IndexPage::IndexPage(EbookReader& reader, EventGuard& guard, QWidget* parent) : QWidget(parent), reader_(reader)
{
    setObjectName(QStringLiteral("Ebook1"));
    Indice = new IndexOutline(this);
    Indice->setObjectName(QStringLiteral("Indice"));
    Indice->setGeometry(0, 0, 201, 272);
    connect(&reader_, &EbookReader::outlineChanged, Indice, [this] { Indice->showLines(reader_.outline()); });
    connect(Indice, &IndexOutline::lineClicked, this,
            [this, &guard](int line) { guard.run([this, line] { reader_.IndiceClick(line); }); });
}

#include "moc_IndexPage.cpp"
