#pragma once

#include <QWidget>

class QTextEdit;
class SceneCanvas;

// Abook's page 1, "Jogo": the scene Tela (502 x 237) at the top, the place strip's overlay ObjPos
// over it, and the chat view Memo2 under the scene (SceneLayout) or over the whole page
// (ChatLayout). The scene, the strips and the chat fill them.
class GamePage : public QWidget {
    Q_OBJECT
public:
    static constexpr QRect SceneLayout{0, 243, 504, 88};
    static constexpr QRect ChatLayout{0, 0, 504, 331};

    explicit GamePage(QWidget* parent = nullptr);

    // Rol: ticked, lines added while the chat view lacks the focus do not scroll it.
    void setScrollLock(bool locked) { scrollLock_ = locked; }
    bool scrollLock() const { return scrollLock_; }

    SceneCanvas* Tela = nullptr;
    QWidget* ObjPos = nullptr;
    QTextEdit* Memo2 = nullptr;

private:
    bool scrollLock_ = false;
};
