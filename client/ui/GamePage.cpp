#include "GamePage.h"

#include "Fonts.h"
#include "ObjectStrips.h"
#include "SceneCanvas.h"

#include <QTextEdit>

GamePage::GamePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Jogo"));

    Tela = new SceneCanvas(this);
    Tela->move(0, 0);

    // Only catches the mouse over the place's objects: 40 pixels wide per object lying here.
    ObjPos = new QWidget(this);
    ObjPos->setObjectName(QStringLiteral("ObjPos"));
    ObjPos->setGeometry(QRect(ObjectStrips::PlaceStripAt, QSize(0, ObjectTable::SlotWidth)));

    Memo2 = new QTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(SceneLayout);
    Memo2->setReadOnly(true);
    Memo2->setFrameShape(QFrame::NoFrame);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    Memo2->setFont(font);
}

#include "moc_GamePage.cpp"
