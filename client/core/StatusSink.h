#pragma once

#include <QString>

// The client's status line: a text, and one of the ten interface sounds (played while sound is on).
class StatusSink {
public:
    virtual ~StatusSink() = default;

    virtual void ShowStatus(int sound, const QString& text) = 0;
};
