#pragma once

#include "SceneView.h"

#include <QObject>

class ClientWindow;
class PictureButton;
class PlaceScene;
class SceneCanvas;

// The scene on the game page: Tela's mouse handlers, the view button Bt2, and what the scene's
// rules ask of the window (drawing on Tela, the online list).
class GameScene : public QObject, public SceneView {
    Q_OBJECT
public:
    // Binds Tela's events and Bt2's press, and attaches itself to the core's scene.
    explicit GameScene(ClientWindow& window);
    ~GameScene() override;

    void TelaMouseMove(int x, int y);
    void TelaMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Bt2MouseDown(PictureButton* sender);

    bool drawJpeg(const QString& path, qint32 x, qint32 y) override;
    bool DrawTransparent(const QString& path, qint16 x, qint16 y) override;
    void showOnlineList() override;

private:
    ClientWindow& window_;
    PlaceScene& scene_;
    SceneCanvas& Tela_;
};
