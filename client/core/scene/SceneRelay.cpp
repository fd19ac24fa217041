/*
 * Passes each ScenePort call on to the attached window, or does nothing when none is attached. The
 * two picture calls then report true, so callers treat a missing window as a picture drawn.
 */
#include "SceneRelay.h"

bool SceneRelay::drawJpeg(const QString& path, qint32 x, qint32 y)
{
    // With no window this is true: callers never see a decode failure they could report.
    return !window_ || window_->drawJpeg(path, x, y);
}

bool SceneRelay::DrawTransparent(const QString& path, qint16 x, qint16 y)
{
    return !window_ || window_->DrawTransparent(path, x, y);
}

void SceneRelay::drawText(qint32 x, qint32 y, const QString& text, const SceneFont& font)
{
    if (window_)
        window_->drawText(x, y, text, font);
}

void SceneRelay::SceneLayout()
{
    if (window_)
        window_->SceneLayout();
}

void SceneRelay::ChatLayout()
{
    if (window_)
        window_->ChatLayout();
}

void SceneRelay::showOnlineList()
{
    if (window_)
        window_->showOnlineList();
}

void SceneRelay::pause(int milliseconds)
{
    if (window_)
        window_->pause(milliseconds);
}
