#pragma once

// The client window over the core fixture, driven as a player would.

#include "ClientCoreFixture.h"

#include "ClientWindow.h"
#include "ConnectionStrip.h"
#include "PictureButton.h"
#include "SpriteButton.h"

#include <QApplication>
#include <QTest>

class ClientWindowFixture : public ClientCoreFixture {
public:
    std::unique_ptr<ClientWindow> window;

    // Form creation, showing and the first activation, as the program runs them.
    void open()
    {
        window = std::make_unique<ClientWindow>(*core);
        core->guard().setErrorBox([this](const QString& text) { errors << text; });
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->FormActivate();
        QCoreApplication::processEvents();
        sounds.calls.clear();
    }

    static void press(QWidget* control)
    {
        QTest::mousePress(control, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(5, 5));
    }

    static void type(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Sends something, so that the server at 127.0.0.1 is heard, then its first "ddj".
    void enterGame()
    {
        core->transport().SendToServer("png:");
        receive("u/#ddj:9!hall|espada:|foto:**********:1:2:3:4:5:6|...");
        QCoreApplication::processEvents();
    }
};
