#pragma once

#include <QString>

// Where the server core tells its operator things. The window shows them (status line, error
// box), the headless program prints them, tests record them.
class OperatorSink {
public:
    virtual ~OperatorSink() = default;

    // A status text for the status line.
    virtual void showStatus(const QString& text) = 0;

    // The text of a failure that ended the handling of one event (a datagram, a click), or of a
    // file that could not be written.
    virtual void showError(const QString& text) = 0;
};
