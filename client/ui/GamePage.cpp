/*
 * Makes the game page and places its scene canvas Tela at the page's top-left corner.
 */
#include "GamePage.h"

#include "SceneCanvas.h"

GamePage::GamePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Jogo"));

    Tela = new SceneCanvas(this);
    Tela->move(0, 0);
}

#include "moc_GamePage.cpp"
