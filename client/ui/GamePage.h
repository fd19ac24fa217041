#pragma once

#include <QRect>
#include <QWidget>

class SceneCanvas;

// Abook's page 1, "Jogo": the scene Tela (502 x 237) at the top, the object strip's overlay ObjPos
// over it, and under them the chat view, which lies under the scene (SceneLayout) or over the
// whole page (ChatLayout). The page makes the scene; the strip and the chat make their own.
class GamePage : public QWidget {
    Q_OBJECT
public:
    static constexpr QRect SceneLayout{0, 243, 504, 88};
    static constexpr QRect ChatLayout{0, 0, 504, 331};

    explicit GamePage(QWidget* parent = nullptr);

    // Public: the scene port and the object strip draw on it, the game scene follows its mouse.
    SceneCanvas* Tela = nullptr;
};
