/*
 * Turns mouse activity on the game scene into scene actions. A move sets the tooltip and the
 * cursor from the scene's hit test, and a press acts on the hot link. The view button swaps the
 * chat's layout on the game page, or else brings both notebooks back there.
 */
#include "GameScene.h"

#include "ChatView.h"
#include "CursorCodeTable.h"
#include "EventGuard.h"
#include "NotebookPage.h"
#include "PlaceScene.h"
#include "SceneCanvas.h"
#include "ViewButtons.h"

#include <QStackedWidget>

GameScene::GameScene(Parts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts))
{
    connect(&parts_.Tela, &SceneCanvas::mouseMoved, this, &GameScene::TelaMouseMove);
    connect(&parts_.Tela, &SceneCanvas::mousePressed, this, &GameScene::TelaMouseDown);
    connect(&parts_.viewButtons, &ViewButtons::Bt2Pressed, this, &GameScene::Bt2MouseDown);
}

void GameScene::TelaMouseMove(int x, int y)
{
    const SceneHover hover = parts_.scene.hitTest(x, y);
    parts_.Tela.setToolTip(hover.hint);
    // Only codes 0 to 7 choose a cursor, looked up as the digit character, so code 3 looks up '3'.
    // A hover asking to keep its cursor, or any other code, leaves the cursor as it is.
    if (hover.keepCursor || hover.cursorCode < 0 || hover.cursorCode > 7)
        return;
    if (const auto shape = CursorCodeTable::shapeOf(QChar(u'0' + hover.cursorCode)))
        parts_.Tela.setCursor(*shape);
}

void GameScene::TelaMouseDown(Qt::MouseButton, Qt::KeyboardModifiers modifiers)
{
    // Only the Ctrl state of the press reaches the scene; the mouse button is ignored.
    parts_.guard.run([&] { parts_.scene.actOnHotLink(modifiers.testFlag(Qt::ControlModifier)); });
}

void GameScene::Bt2MouseDown()
{
    if (parts_.Abook.currentIndex() == Notebook::GamePageIndex) {
        if (parts_.chat.showsSceneLayout())
            parts_.chat.ChatLayout();
        else
            parts_.chat.SceneLayout();
        return;
    }
    // The pages switch first, so the scene returns to the game with the game page already showing.
    parts_.showGamePages();
    parts_.guard.run([this] { parts_.scene.returnToGame(); });
}

#include "moc_GameScene.cpp"
