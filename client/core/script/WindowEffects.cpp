/*
 * Passes each effect on to the attached window, if there is one. With no window, the effects are
 * dropped and both picture calls return true, so no command fails for lack of a window.
 */
#include "WindowEffects.h"

void WindowEffects::AddChatLine(const QString& text)
{
    if (window_)
        window_->AddChatLine(text);
}

void WindowEffects::drawText(qint32 x, qint32 y, const QString& text, const SceneFont& font)
{
    if (window_)
        window_->drawText(x, y, text, font);
}

bool WindowEffects::drawJpeg(const QString& path, qint32 x, qint32 y)
{
    // With no window this returns true without calling anything.
    return !window_ || window_->drawJpeg(path, x, y);
}

bool WindowEffects::DrawTransparent(const QString& path, qint16 x, qint16 y)
{
    return !window_ || window_->DrawTransparent(path, x, y);
}

void WindowEffects::SceneLayout()
{
    if (window_)
        window_->SceneLayout();
}

void WindowEffects::ChatLayout()
{
    if (window_)
        window_->ChatLayout();
}

void WindowEffects::pause(int milliseconds)
{
    if (window_)
        window_->pause(milliseconds);
}
