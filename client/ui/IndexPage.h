#pragma once

#include <QWidget>

class EbookReader;
class EventGuard;
class IndexOutline;

// Abook1's page 2, beside the reader: the index outline Indice, which shows the reader's outline
// and hands it the clicks.
class IndexPage : public QWidget {
    Q_OBJECT
public:
    // The reader and the guard must outlive the page.
    IndexPage(EbookReader& reader, EventGuard& guard, QWidget* parent = nullptr);

private:
    EbookReader& reader_;
    IndexOutline* Indice = nullptr;
};
