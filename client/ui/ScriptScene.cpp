#include "ScriptScene.h"

#include "ChatView.h"
#include "ClientCore.h"
#include "ClientWindow.h"
#include "Fonts.h"
#include "GamePage.h"
#include "SceneCanvas.h"
#include "SceneFont.h"

#include <QThread>

#include <algorithm>
#include <cmath>

ScriptScene::ScriptScene(ClientWindow& window)
    : QObject(&window), window_(window), effects_(window.core().scriptEffects())
{
    effects_.attach(this);
}

ScriptScene::~ScriptScene()
{
    // The window is already gone as a ClientWindow when its children are destroyed.
    effects_.attach(nullptr);
}

void ScriptScene::AddChatLine(const QString& text)
{
    // The chat's own line, without the focus change of a received one.
    window_.core().chatLog().AddChatLine(ChatColours::Black, text);
}

void ScriptScene::drawText(qint32 x, qint32 y, const QString& text, const SceneFont& font)
{
    window_.gamePage->Tela->drawText(x, y, text, qtFont(font), qtColour(font.colour));
}

bool ScriptScene::drawJpeg(const QString& path, qint32 x, qint32 y)
{
    return window_.gamePage->Tela->drawJpeg(path, x, y);
}

bool ScriptScene::DrawTransparent(const QString& path, qint16 x, qint16 y)
{
    return window_.gamePage->Tela->DrawTransparent(path, x, y);
}

void ScriptScene::SceneLayout()
{
    window_.showPages(ClientWindow::GamePageIndex);
    window_.chatView->SceneLayout();
}

void ScriptScene::ChatLayout()
{
    window_.showPages(ClientWindow::GamePageIndex);
    window_.chatView->ChatLayout();
}

void ScriptScene::pause(int milliseconds)
{
    // Nothing is drawn during the pause either: what the action drew so far shows first.
    window_.gamePage->Tela->repaint();
    QThread::msleep(static_cast<unsigned long>(std::max(0, milliseconds)));
}

QFont ScriptScene::qtFont(const SceneFont& font)
{
    QFont qt = Fonts::font(font.name, int(std::lround(font.points * 96.0 / 72.0)), font.bold);
    qt.setItalic(font.italic);
    return qt;
}

QColor ScriptScene::qtColour(quint32 colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}
