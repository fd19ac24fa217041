#pragma once

#include "EventError.h"

// A file that could not be written: the whole text for the operator, which names the file, and
// the system's reason alone, for an answer to a player that must not show the server's folders.
class WriteError : public EventError {
public:
    WriteError(const QString& text, const QString& reason) : EventError(text), reason_(reason) {}

    const QString& reason() const { return reason_; }

private:
    QString reason_;
};
