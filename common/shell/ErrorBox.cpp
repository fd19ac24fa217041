/*
 * Shows a failure in a critical message box, or on standard error under the headless offscreen and
 * minimal platforms.
 */
#include "ErrorBox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>

void showErrorBox(QWidget* window, const QString& text)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        return;
    }
    // A null window gives a box with no title.
    QMessageBox::critical(window, window ? window->windowTitle() : QString(), text);
}
