#pragma once

#include <QObject>

class HttpFetcher;
class StatusSink;

// The progress display of the status line: the busy lamp Shp1 and the gauge G1, driven by the
// download's document events (and, through the same calls, by the web view's). The window's
// controls follow the signals.
class DownloadProgress : public QObject {
    Q_OBJECT
public:
    // Shp1: maroon at rest, red while busy, lime while a body arrives.
    enum class Lamp { Rest, Busy, Receiving };

    DownloadProgress(HttpFetcher& fetcher, StatusSink& status, QObject* parent = nullptr);

    // The three document events of the HTTP client HttpCli1: begun, data arrived, ended.
    void downloadBegun();
    void dataArrived(qint64 received, qint64 total);
    void downloadEnded();

    // The lamp, and the gauge's range 0 to maximum with its position kept inside it (a maximum of
    // 0 or less keeps the gauge at 0).
    void setLamp(Lamp lamp);
    void setGauge(qint64 position, qint64 maximum);
    void setGaugePosition(qint64 position) { setGauge(position, maximum_); }

    Lamp lamp() const { return lamp_; }
    qint64 gaugePosition() const { return position_; }
    qint64 gaugeMaximum() const { return maximum_; }

signals:
    void lampChanged(DownloadProgress::Lamp lamp);
    void gaugeChanged(qint64 position, qint64 maximum);

private:
    StatusSink& status_;
    Lamp lamp_ = Lamp::Rest;
    qint64 position_ = 0;
    qint64 maximum_ = 100;
};
