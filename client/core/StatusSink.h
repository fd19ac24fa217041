#pragma once

#include <QString>

// The client's status line: a text, and one of the ten interface sounds (played while sound is on).
class StatusSink {
public:
    virtual ~StatusSink() = default;

    // The sound (stopping its copies that still play, then playing it once) and the text.
    virtual void ShowStatus(int sound, const QString& text) = 0;

    // The text alone, without a sound: the emptying at every send, the connect request's text,
    // the download progress.
    virtual void showText(const QString& text) = 0;
};
