#pragma once

#include "ScenePort.h"

#include <QFont>
#include <QObject>

#include <functional>

class ChatView;
class QStackedWidget;
class SceneCanvas;
class SceneRelay;
struct SceneFont;

// The core's scene port on the window, for the place scene and the scripts alike: text and
// pictures on Tela, the two layouts of the game page with both notebooks on page 1, the online list
// on Abook1, and the pause, a sleep of the GUI thread during which no event is handled.
class ScriptScene : public QObject, public ScenePort {
    Q_OBJECT
public:
    struct Parts {
        SceneRelay& relay;  // attached to while this lives
        SceneCanvas& Tela;
        ChatView& chat;
        QStackedWidget& Abook1;
        std::function<void()> showGamePages;  // both notebooks on the game page
    };

    ScriptScene(Parts parts, QObject* parent);
    ~ScriptScene() override;

    bool drawJpeg(const QString& path, qint32 x, qint32 y) override;
    bool DrawTransparent(const QString& path, qint16 x, qint16 y) override;
    void drawText(qint32 x, qint32 y, const QString& text, const SceneFont& font) override;
    void SceneLayout() override;
    void ChatLayout() override;
    void showOnlineList() override;
    void pause(int milliseconds) override;

    // The scene font as Tela draws it: points at 96 dots per inch, the layout's faces substituted.
    static QFont qtFont(const SceneFont& font);
    // 0x00BBGGRR: red in the low byte.
    static QColor qtColour(quint32 colour);

private:
    Parts parts_;
};
