/*
 * Sends operator texts to the attached window, or to the console while none is attached; the
 * QPointer turns null when the window is destroyed, so texts go back to the console.
 */
#include "WindowSink.h"

#include "ServerWindow.h"

#include <cstdio>

void WindowSink::attach(ServerWindow* window)
{
    window_ = window;
}

void WindowSink::showStatus(const QString& text)
{
    if (window_) {
        window_->ShowStatus(text);
        return;
    }
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

void WindowSink::showError(const QString& text)
{
    if (window_) {
        window_->showError(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}
