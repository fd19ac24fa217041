/*
 * Catches what an event's work throws and reports its text: to the status line while a box is
 * open, to standard error when no box is set, else in a single box.
 */
#include "EventGuard.h"

#include "EventError.h"
#include "Sons.h"
#include "StatusSink.h"

#include <cstdio>

void EventGuard::run(const std::function<void()>& work)
{
    try {
        work();
    } catch (const EventError& error) {
        report(error.text());
    } catch (const std::exception& error) {
        report(QString::fromLocal8Bit(error.what()));
    }
}

void EventGuard::report(const QString& text)
{
    if (boxOpen_) {
        status_.ShowStatus(Sons::Erro, text);
        return;
    }
    if (!box_) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        return;
    }
    boxOpen_ = true;
    // Clears the flag even if the box throws.
    struct Closed {
        bool& open;
        ~Closed() { open = false; }
    } closed{boxOpen_};
    box_(text);
}
