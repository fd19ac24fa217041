/*
 * Carries out the core's scene calls on the window's widgets. Each drawing call goes to the canvas
 * Tela, with the scene font and colour first turned into Qt's. The two layouts bring both
 * notebooks to the game page before the chat view changes its layout. The pause repaints and then
 * blocks the GUI thread. The relay points at this object for its whole life.
 */
#include "ScriptScene.h"

#include "ChatView.h"
#include "Fonts.h"
#include "NotebookPage.h"
#include "SceneCanvas.h"
#include "SceneFont.h"
#include "SceneRelay.h"

#include <QStackedWidget>
#include <QThread>

#include <algorithm>
#include <cmath>

ScriptScene::ScriptScene(Parts parts, QObject* parent) : QObject(parent), parts_(std::move(parts))
{
    parts_.relay.attach(this);
}

// Detaching stops the relay from calling into an object that is being destroyed.
ScriptScene::~ScriptScene()
{
    // The window's widgets go when its children are destroyed: nothing draws on them from then on.
    parts_.relay.attach(nullptr);
}

bool ScriptScene::drawJpeg(const QString& path, qint32 x, qint32 y)
{
    return parts_.Tela.drawJpeg(path, x, y);
}

bool ScriptScene::DrawTransparent(const QString& path, qint16 x, qint16 y)
{
    return parts_.Tela.DrawTransparent(path, x, y);
}

void ScriptScene::drawText(qint32 x, qint32 y, const QString& text, const SceneFont& font)
{
    parts_.Tela.drawText(x, y, text, qtFont(font), qtColour(font.colour));
}

void ScriptScene::SceneLayout()
{
    parts_.showGamePages();
    parts_.chat.SceneLayout();
}

void ScriptScene::ChatLayout()
{
    parts_.showGamePages();
    parts_.chat.ChatLayout();
}

void ScriptScene::showOnlineList()
{
    parts_.Abook1.setCurrentIndex(Notebook::GamePageIndex);
}

void ScriptScene::pause(int milliseconds)
{
    // Nothing is drawn during the pause either: what the action drew so far shows first.
    parts_.Tela.repaint();
    // A negative length is clamped to 0, so the thread does not sleep.
    QThread::msleep(static_cast<unsigned long>(std::max(0, milliseconds)));
}

QFont ScriptScene::qtFont(const SceneFont& font)
{
    // Points become pixels at 96 per inch, rounded to the nearest: 9 points give 12, and 10 points
    // give 13.33, so 13.
    QFont qt = Fonts::font(font.name, int(std::lround(font.points * 96.0 / 72.0)), font.bold);
    qt.setItalic(font.italic);
    return qt;
}

QColor ScriptScene::qtColour(quint32 colour)
{
    // The colour value 0x0090FF gives red 255, green 144 and blue 0.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

#include "moc_ScriptScene.cpp"
