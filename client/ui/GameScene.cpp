#include "GameScene.h"

#include "ChatView.h"
#include "CursorCodeTable.h"
#include "EventGuard.h"
#include "GamePage.h"
#include "NotebookPage.h"
#include "PictureButton.h"
#include "PlaceScene.h"
#include "SceneCanvas.h"

#include <QStackedWidget>
#include <QTextEdit>

GameScene::GameScene(Parts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)), Tela_(*parts_.page.Tela)
{
    connect(&Tela_, &SceneCanvas::mouseMoved, this, &GameScene::TelaMouseMove);
    connect(&Tela_, &SceneCanvas::mousePressed, this, &GameScene::TelaMouseDown);
    connect(&parts_.Bt2, &PictureButton::mouseDown, this, &GameScene::Bt2MouseDown);
}

void GameScene::TelaMouseMove(int x, int y)
{
    const SceneHover hover = parts_.scene.hitTest(x, y);
    Tela_.setToolTip(hover.hint);
    if (hover.keepCursor || hover.cursorCode < 0 || hover.cursorCode > 7)
        return;
    if (const auto shape = CursorCodeTable::shapeOf(QChar(u'0' + hover.cursorCode)))
        Tela_.setCursor(*shape);
}

void GameScene::TelaMouseDown(Qt::MouseButton, Qt::KeyboardModifiers modifiers)
{
    parts_.guard.run([&] { parts_.scene.actOnHotLink(modifiers.testFlag(Qt::ControlModifier)); });
}

void GameScene::Bt2MouseDown(PictureButton*)
{
    if (parts_.Abook.currentIndex() == Notebook::GamePageIndex) {
        if (parts_.page.Memo2->height() == GamePage::SceneLayout.height())
            parts_.chat.ChatLayout();
        else
            parts_.chat.SceneLayout();
        return;
    }
    parts_.showGamePages();
    parts_.guard.run([this] { parts_.scene.returnToGame(); });
}

#include "moc_GameScene.cpp"
