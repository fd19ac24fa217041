#include "GamePage.h"

#include "ObjectStrips.h"
#include "SceneCanvas.h"

GamePage::GamePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Jogo"));

    Tela = new SceneCanvas(this);
    Tela->move(0, 0);

    // Only catches the mouse over the place's objects: 40 pixels wide per object lying here.
    ObjPos = new QWidget(this);
    ObjPos->setObjectName(QStringLiteral("ObjPos"));
    ObjPos->setGeometry(QRect(ObjectStrips::PlaceStripAt, QSize(0, ObjectTable::SlotWidth)));
}

#include "moc_GamePage.cpp"
