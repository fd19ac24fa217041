#pragma once

#include "ScenePort.h"

// The core's way to the window's scene, which attaches itself once it exists: until then (and in a
// core without a window) nothing is drawn or shown, and pictures count as drawn.
class SceneRelay final : public ScenePort {
public:
    // From now on to this window; nullptr: to nobody.
    void attach(ScenePort* window) { window_ = window; }

    bool drawJpeg(const QString& path, qint32 x, qint32 y) override;
    bool DrawTransparent(const QString& path, qint16 x, qint16 y) override;
    void drawText(qint32 x, qint32 y, const QString& text, const SceneFont& font) override;
    void SceneLayout() override;
    void ChatLayout() override;
    void showOnlineList() override;
    void pause(int milliseconds) override;

private:
    ScenePort* window_ = nullptr;
};
