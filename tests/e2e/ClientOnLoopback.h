#pragma once

// A player's whole client in the test process: the core on its own loopback address with the real
// window over it, and the player's hands: presses, clicks and typing on the window's own widgets.
#include "CoreOnLoopback.h"

#include "ClientWindow.h"
#include "FindControl.h"
#include "PictureButton.h"
#include "SceneCanvas.h"
#include "SpriteButton.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

struct ClientOnLoopback : CoreOnLoopback {
    ClientWindow window{core};
    QStringList shown;  // every status text, as it came

    explicit ClientOnLoopback(const QString& address) : CoreOnLoopback(address)
    {
        window.show();
        // The window system's activation (a focus report while connected) comes before any send.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        window.FormActivate();
        // Every send empties the status line, and an activation may send at any moment.
        QObject::connect(&core.status(), &ClientStatus::textChanged, [this](const QString& text) { shown << text; });
    }

    // The window's controls by their names, its pages and strips by their types.
    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return findControl<T>(window, name);
    }
    PictureButton* button(const QString& name) const { return control<PictureButton>(name); }
    SpriteButton* sprite(const QString& name) const { return control<SpriteButton>(name); }
    QLineEdit* edit(const QString& name) const { return control<QLineEdit>(name); }
    QLabel* label(const QString& name) const { return control<QLabel>(name); }
    QStackedWidget* notebook(const QString& name) const { return control<QStackedWidget>(name); }
    template <class T>
    T* part() const
    {
        return findPart<T>(window);
    }

    void press(QWidget* button)
    {
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    }
    bool lampShows(const QLabel* face) const
    {
        return label("Luz1")->pixmap().toImage() == face->pixmap().toImage();
    }

    // The connect button, then the wait for the first "ddj".
    bool connect()
    {
        press(sprite("Bs2"));
        return QTest::qWaitFor([this] { return core.player().connected; }, 5000);
    }

    // Types a text into the chat input line, key by key (accented letters as a keyboard layout
    // gives them); Enter sends it as a chat line.
    void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, control<QPlainTextEdit>("Memo1"), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
    void say(const QString& text)
    {
        type(text);
        QTest::keyClick(control<QPlainTextEdit>("Memo1"), Qt::Key_Return);
    }
    QString chat() const { return control<QTextEdit>("Memo2")->toPlainText(); }
    bool waitForChat(const QString& text) const
    {
        return QTest::qWaitFor([&] { return chat().contains(text); }, 5000);
    }
    bool waitForStatus(const QString& text) const
    {
        return QTest::qWaitFor([&] { return shown.contains(text); }, 5000);
    }

    // The mouse onto the scene's point, and a click there.
    void clickScene(QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        moveMouse(control<SceneCanvas>("Tela"), at);
        QTest::mouseClick(control<SceneCanvas>("Tela"), Qt::LeftButton, modifiers, at);
    }
    // A move straight to the widget: one through the window system goes to the window under the
    // pointer, and the players' windows lie over each other.
    static void moveMouse(QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::NoButton)
    {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, held, {});
        QCoreApplication::sendEvent(widget, &move);
    }
    bool waitForScene(const QImage& drawn) const
    {
        return QTest::qWaitFor([&] { return control<SceneCanvas>("Tela")->canvas() == drawn; }, 5000);
    }
    // The object in the place strip's slot (from 1) dragged onto the who-is-here strip: taken.
    void takeFromPlace(int slot = 1)
    {
        QWidget* objPos = control<QWidget>("ObjPos");
        const QPoint from(40 * slot - 20, 20);
        moveMouse(objPos, from);
        QTest::mousePress(objPos, Qt::LeftButton, {}, from);
        const QPoint toWho = label("Imgf")->geometry().center() - objPos->mapTo(&window, QPoint());
        moveMouse(objPos, toWho, Qt::LeftButton);
        QTest::mouseRelease(objPos, Qt::LeftButton, {}, toWho);
    }
    // A click on the photo of the who-is-here strip's player k (from 0): that player's page opens.
    void pickOnWhoStrip(int k)
    {
        QLabel* imgf = label("Imgf");
        const QPoint at(40 * k + 20, 25);
        moveMouse(imgf, at);
        QTest::mouseClick(imgf, Qt::LeftButton, {}, at);
    }
    // The object in the own strip's slot (from 1) dragged out of the strips and let go over the
    // player page: left in the place.
    void dropFromOwnStrip(int slot = 1)
    {
        QLabel* objs = label("Objs");
        const QPoint from(40 * slot - 20, 20);
        const QPoint overThePage = notebook("Abook")->geometry().center() - objs->mapTo(&window, QPoint());
        moveMouse(objs, from);
        QTest::mousePress(objs, Qt::LeftButton, {}, from);
        moveMouse(objs, overThePage, Qt::LeftButton);
        QTest::mouseRelease(objs, Qt::LeftButton, {}, overThePage);
    }

    // The window as the player sees it, into the build's screenshot folder.
    void shoot(const QString& name)
    {
        QCoreApplication::processEvents();
        const QString folder = QStringLiteral(TALEWYN_SCREENSHOT_DIR);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/") + name + QStringLiteral(".png");
        ASSERT_TRUE(window.screenshot().save(path)) << path.toStdString();
    }

    // A click on the nick's line of the online list: the player picked.
    bool pick(const QString& nick)
    {
        QTextEdit* lista = control<QTextEdit>("Lista");
        const bool listed = QTest::qWaitFor(
            [&] {
                for (QTextBlock block = lista->document()->begin(); block.isValid(); block = block.next())
                    if (block.text() == nick)
                        return true;
                return false;
            },
            5000);
        if (!listed)
            return false;
        for (QTextBlock block = lista->document()->begin(); block.isValid(); block = block.next()) {
            if (block.text() == nick) {
                QTest::mousePress(lista->viewport(), Qt::LeftButton, {},
                                  lista->cursorRect(QTextCursor(block)).center());
                return true;
            }
        }
        return false;
    }
};
