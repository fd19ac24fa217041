#pragma once

#include "ScriptEffects.h"

// The scripts' way to the window, which attaches itself once it exists: until then (and in a core
// without a window) the commands that show something show nothing, and pictures count as drawn.
class WindowEffects final : public ScriptEffects {
public:
    void attach(ScriptEffects* window) { window_ = window; }

    void AddChatLine(const QString& text) override;
    void drawText(qint32 x, qint32 y, const QString& text, const SceneFont& font) override;
    bool drawJpeg(const QString& path, qint32 x, qint32 y) override;
    bool DrawTransparent(const QString& path, qint16 x, qint16 y) override;
    void SceneLayout() override;
    void ChatLayout() override;
    void pause(int milliseconds) override;

private:
    ScriptEffects* window_ = nullptr;
};
