#pragma once

// The client window over the core fixture, driven as a player would.

#include "ClientCoreFixture.h"

#include "ClientWindow.h"
#include "FindControl.h"
#include "PictureButton.h"
#include "SpriteButton.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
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

    // The window's controls by their names, its pages and strips by their types.
    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return findControl<T>(*window, name);
    }
    PictureButton* button(const QString& name) const { return control<PictureButton>(name); }
    SpriteButton* sprite(const QString& name) const { return control<SpriteButton>(name); }
    QLineEdit* edit(const QString& name) const { return control<QLineEdit>(name); }
    QLabel* label(const QString& name) const { return control<QLabel>(name); }
    QStackedWidget* notebook(const QString& name) const { return control<QStackedWidget>(name); }
    template <class T>
    T* part() const
    {
        return findPart<T>(*window);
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

// The window of a player in the game "farol", with its cache folder made.
class InGameWindowFixture : public ClientWindowFixture {
public:
    QString cache;

    InGameWindowFixture()
    {
        open();
        connectable();
        settings().Jogo = "farol";
        cache = programDir + "farol/";
        QDir().mkpath(cache);
        enterGame();
    }
};
