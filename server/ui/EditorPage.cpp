#include "EditorPage.h"

EditorPage::EditorPage(QWidget* parent) : QWidget(parent), strip_(new QWidget)
{
    setObjectName(QStringLiteral("Elementos"));
    strip_->setObjectName(QStringLiteral("Default"));
}

void EditorPage::FirstActivation()
{
    // The editor fills this in: its list from the positions list, category positions.
}
