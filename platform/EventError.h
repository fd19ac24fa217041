#pragma once

#include <QString>

#include <stdexcept>

// A failure that ends the handling of one event (a datagram, a click) at the step where it
// happened: what was done before stays done, the text is shown to the user, and the next event
// is handled normally. Thrown by core code; caught once, at the event's boundary.
class EventError : public std::runtime_error {
public:
    explicit EventError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}

    const QString& text() const { return text_; }

private:
    QString text_;
};
