#pragma once

#include <QString>

struct SceneFont;

// What the game window does for the script commands: the chat view, the scene picture `Tela`, the
// two layouts of the game page, and the pause. The window implements it; tests record the calls.
class ScriptEffects {
public:
    virtual ~ScriptEffects() = default;

    // AddChatLine in black; unlike a chat message, the keyboard focus stays where it is.
    virtual void AddChatLine(const QString& text) = 0;

    // Writes text on the scene with its top-left corner at (x, y) in the given font, without a
    // background.
    virtual void drawText(qint32 x, qint32 y, const QString& text, const SceneFont& font) = 0;

    // Decodes the JPEG file at path and draws it opaque on the scene, top-left at (x, y), at its
    // own size. False when the file does not decode (nothing is drawn).
    virtual bool drawJpeg(const QString& path, qint32 x, qint32 y) = 0;

    // Loads the bitmap file at path and draws it on the scene with DrawTransparent at (x, y), its
    // magenta pixels see-through. False when the file does not decode (nothing is drawn).
    virtual bool DrawTransparent(const QString& path, qint16 x, qint16 y) = 0;

    // Both notebooks on page 1, the chat view under the scene (SceneLayout) or over the whole
    // game page (ChatLayout).
    virtual void SceneLayout() = 0;
    virtual void ChatLayout() = 0;

    // Sleeps the GUI thread: no event is handled and nothing is drawn until it ends.
    virtual void pause(int milliseconds) = 0;
};
