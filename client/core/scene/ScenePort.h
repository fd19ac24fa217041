#pragma once

#include <QString>

struct SceneFont;

// Everything that draws on the scene or arranges the game page, for the place scene's rules and the
// script commands alike: the picture Tela, the two layouts of the game page, the online list on the
// side notebook, and the pause. The window implements it; the core reaches it through its
// SceneRelay; tests record the calls.
class ScenePort {
public:
    virtual ~ScenePort() = default;

    // The JPEG file decoded and drawn opaque on Tela, top-left at (x, y), at its own size. False
    // when it does not decode (nothing drawn).
    virtual bool drawJpeg(const QString& path, qint32 x, qint32 y) = 0;
    // The bitmap file drawn on Tela with its magenta pixels see-through. False when it does not
    // decode (nothing drawn).
    virtual bool DrawTransparent(const QString& path, qint16 x, qint16 y) = 0;
    // Text on Tela with its top-left corner at (x, y) in the given font, without a background.
    virtual void drawText(qint32 x, qint32 y, const QString& text, const SceneFont& font) = 0;

    // Both notebooks on page 1, the chat view under the scene (SceneLayout) or over the whole
    // game page (ChatLayout).
    virtual void SceneLayout() = 0;
    virtual void ChatLayout() = 0;
    // Abook1 shows the online list (page 1).
    virtual void showOnlineList() = 0;

    // Sleeps the GUI thread: no event is handled and nothing is drawn until it ends.
    virtual void pause(int milliseconds) = 0;
};
