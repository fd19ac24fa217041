#pragma once

#include <QObject>

#include <functional>

class ChatView;
class EventGuard;
class PlaceScene;
class QStackedWidget;
class SceneCanvas;
class ViewButtons;

// The mouse on the game page's scene: Tela's mouse handlers and the view button Bt2. What the
// scene's rules draw goes through the core's scene port, to ScriptScene.
class GameScene : public QObject {
    Q_OBJECT
public:
    struct Parts {
        PlaceScene& scene;
        EventGuard& guard;
        SceneCanvas& Tela;
        ChatView& chat;
        QStackedWidget& Abook;
        ViewButtons& viewButtons;             // Bt2
        std::function<void()> showGamePages;  // both notebooks on the game page
    };

    // Binds Tela's events and Bt2's press.
    GameScene(Parts parts, QObject* parent);

    void TelaMouseMove(int x, int y);
    void TelaMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Bt2MouseDown();

private:
    Parts parts_;
};
