#pragma once

#include <QWidget>

class QTreeWidget;

// Abook1's page 2, beside the reader: the index outline Indice.
class IndexPage : public QWidget {
    Q_OBJECT
public:
    explicit IndexPage(QWidget* parent = nullptr);

    QTreeWidget* Indice = nullptr;
};
