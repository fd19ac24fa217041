#pragma once

#include <QString>

// What follows an e-book reader's web view beside it: the busy lamp (red while a page loads,
// maroon at rest), the gauge and the status text. The server's are the reader page's own; the
// client's are its status line, which its downloads drive too.
class ReaderStatus {
public:
    virtual ~ReaderStatus() = default;

    // The lamp is red.
    virtual bool lampBusy() const = 0;
    virtual void setLampBusy(bool busy) = 0;
    // The gauge's range 0 to maximum and its position; emptyGauge sets the position to 0 alone.
    virtual void setGauge(qint64 position, qint64 maximum) = 0;
    virtual void emptyGauge() = 0;
    virtual void showText(const QString& text) = 0;
};
