#pragma once

#include <QString>

#include <functional>

class StatusSink;

// The boundary of every event the client handles (a datagram, a click, a key): an error that ends
// the event's handling is caught here and its text shown in a message box. At most one box is open
// at a time: a box runs a nested event loop, so without the limit a stream of bad datagrams would
// nest boxes without end; while one is open, further texts go to the status line.
class EventGuard {
public:
    // Shows the text and returns once the box is closed.
    using ErrorBox = std::function<void(const QString& text)>;

    explicit EventGuard(StatusSink& status) : status_(status) {}

    // Without a box (a program with no window) the texts go to the standard error.
    void setErrorBox(ErrorBox box) { box_ = std::move(box); }

    // Runs the event's work; an EventError (or any other standard exception) that it throws ends
    // it there, and the text is reported. What the work did before stays done.
    void run(const std::function<void()>& work);

    void report(const QString& text);

    bool boxOpen() const { return boxOpen_; }

private:
    StatusSink& status_;
    ErrorBox box_;
    bool boxOpen_ = false;
};
