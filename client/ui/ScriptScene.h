#pragma once

#include "ScriptEffects.h"

#include <QFont>
#include <QObject>

class ClientWindow;
class WindowEffects;
struct SceneFont;

// What the scripts do to the window: black lines in the chat view (the focus stays where it is),
// text and pictures on Tela, the two layouts of the game page with both notebooks on page 1, and
// the pause, a sleep of the GUI thread during which no event is handled.
class ScriptScene : public QObject, public ScriptEffects {
    Q_OBJECT
public:
    // Attaches itself to the core's runner.
    explicit ScriptScene(ClientWindow& window);
    ~ScriptScene() override;

    void AddChatLine(const QString& text) override;
    void drawText(qint32 x, qint32 y, const QString& text, const SceneFont& font) override;
    bool drawJpeg(const QString& path, qint32 x, qint32 y) override;
    bool DrawTransparent(const QString& path, qint16 x, qint16 y) override;
    void SceneLayout() override;
    void ChatLayout() override;
    void pause(int milliseconds) override;

    // The scene font as Tela draws it: points at 96 dots per inch, the layout's faces substituted.
    static QFont qtFont(const SceneFont& font);
    // 0x00BBGGRR: red in the low byte.
    static QColor qtColour(quint32 colour);

private:
    ClientWindow& window_;
    WindowEffects& effects_;
};
