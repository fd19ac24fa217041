/*
 * WindowFixture puts a ServerWindow over a ServerFixture core, with a DirectoryLink over a fake
 * UDP endpoint and an HTTP fetcher, and gives tests the helpers an operator's actions need:
 * opening the window, pressing, typing, and finding controls by object name and pages by type.
 * open() runs creation, showing and first activation in the program's order and clears the
 * statuses gathered so far. Errors the window reports are collected in errors.
 */
#pragma once

// The server window over a server core in a temporary folder, driven as an operator would.

#include "ServerFixture.h"

#include "DirectoryLink.h"
#include "ExitButton.h"
#include "FindControl.h"
#include "PictureButton.h"
#include "QtHttpFetcher.h"
#include "ServerWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class WindowFixture : public testing::Test {
public:
    // Members are built in declaration order, and directory takes core.settings and core.sink, so
    // core must come first.
    ServerFixture core;
    FakeEndpoint directoryUdp;
    DirectoryLink directory{core.settings, directoryUdp, core.sink};
    QtHttpFetcher fetcher;
    std::unique_ptr<ServerWindow> window;
    QStringList errors;

    // Form creation, showing and the first activation, as the program runs them.
    void open()
    {
        window = std::make_unique<ServerWindow>(*core.server, directory, fetcher);
        window->setErrorReporter([this](const QString& text) { errors.append(text); });
        // No pause on exit, so the tests that run the exit path do not wait.
        window->exitPauseMs = 0;
        window->show();
        QCoreApplication::processEvents();
        window->FormActivate();
        // Statuses from start-up are dropped, so a test sees only what its own actions cause.
        core.sink.statuses.clear();
    }

    static void press(QWidget* button)
    {
        // Press and release at (5, 5), inside even the smallest 18x14 buttons.
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
    }

    static void type(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        // Select all and delete first, so the typed text replaces the old one; keystrokes pass the
        // same typing limits the operator meets, which the typing-limit tests rely on.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // The window's controls by their names, its pages by their types.
    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return findControl<T>(*window, name);
    }
    PictureButton* button(const QString& name) const { return control<PictureButton>(name); }
    QLineEdit* edit(const QString& name) const { return control<QLineEdit>(name); }
    QLabel* label(const QString& name) const { return control<QLabel>(name); }
    QStackedWidget* notebook(const QString& name) const { return control<QStackedWidget>(name); }
    ExitButton* btSair() const { return control<ExitButton>("btSair"); }
    template <class T>
    T* part() const
    {
        return findPart<T>(*window);
    }

    // The status line's label, Stk3.
    QString statusText() const { return label("Stk3")->text(); }

    QString file(const QString& name) const { return core.programDir + name; }
};
