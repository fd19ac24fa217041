#include "IndexPage.h"

#include <QTreeWidget>

IndexPage::IndexPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ebook1"));
    Indice = new QTreeWidget(this);
    Indice->setObjectName(QStringLiteral("Indice"));
    Indice->setGeometry(0, 0, 201, 272);
    Indice->setHeaderHidden(true);
}
