#include "GameScene.h"

#include "ChatView.h"
#include "ClientCore.h"
#include "ClientWindow.h"
#include "CursorCodeTable.h"
#include "GamePage.h"
#include "PictureButton.h"
#include "SceneCanvas.h"
#include "ViewButtons.h"

#include <QStackedWidget>
#include <QTextEdit>

GameScene::GameScene(ClientWindow& window)
    : QObject(&window), window_(window), scene_(window.core().scene()), Tela_(*window.gamePage->Tela)
{
    connect(&Tela_, &SceneCanvas::mouseMoved, this, &GameScene::TelaMouseMove);
    connect(&Tela_, &SceneCanvas::mousePressed, this, &GameScene::TelaMouseDown);
    connect(window.viewButtons->Bt2, &PictureButton::mouseDown, this, &GameScene::Bt2MouseDown);
    scene_.attach(this);
}

GameScene::~GameScene()
{
    scene_.attach(nullptr);
}

void GameScene::TelaMouseMove(int x, int y)
{
    const SceneHover hover = scene_.hitTest(x, y);
    Tela_.setToolTip(hover.hint);
    if (hover.keepCursor || hover.cursorCode < 0 || hover.cursorCode > 7)
        return;
    if (const auto shape = CursorCodeTable::shapeOf(QChar(u'0' + hover.cursorCode)))
        Tela_.setCursor(*shape);
}

void GameScene::TelaMouseDown(Qt::MouseButton, Qt::KeyboardModifiers modifiers)
{
    window_.core().guard().run([&] { scene_.actOnHotLink(modifiers.testFlag(Qt::ControlModifier)); });
}

void GameScene::Bt2MouseDown(PictureButton*)
{
    if (window_.Abook->currentIndex() == ClientWindow::GamePageIndex) {
        ChatView& chat = *window_.chatView;
        if (window_.gamePage->Memo2->height() == GamePage::SceneLayout.height())
            chat.ChatLayout();
        else
            chat.SceneLayout();
        return;
    }
    window_.showPages(ClientWindow::GamePageIndex);
    window_.core().guard().run([this] { scene_.returnToGame(); });
}

bool GameScene::drawJpeg(const QString& path, qint32 x, qint32 y)
{
    return Tela_.drawJpeg(path, x, y);
}

bool GameScene::DrawTransparent(const QString& path, qint16 x, qint16 y)
{
    return Tela_.DrawTransparent(path, x, y);
}

void GameScene::showOnlineList()
{
    window_.Abook1->setCurrentIndex(ClientWindow::GamePageIndex);
}
