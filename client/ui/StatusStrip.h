#pragma once

#include "DownloadProgress.h"

#include <QObject>

class ClientStatus;
class Gauge;
class QLabel;
class QWidget;
class Shape;

// The status line at the bottom right of the skin: the busy lamp Shp1, the gauge G1 and the status
// text Stk. They show the client's status text and the progress of downloads and of the web view.
class StatusStrip : public QObject {
    Q_OBJECT
public:
    // The lamp's and the gauge's colours, as 0x00BBGGRR colour values.
    static constexpr int Maroon = 0x000080;  // at rest
    static constexpr int Red = 0x0000FF;     // busy
    static constexpr int Lime = 0x00FF00;    // receiving
    static constexpr int Orange = 0x0090FF;  // the gauge's bar
    static constexpr int Brown = 0x004080;   // the gauge's empty part

    StatusStrip(QWidget* form, ClientStatus& status, DownloadProgress& progress);

private:
    void showLamp(DownloadProgress::Lamp lamp);

    Shape* Shp1 = nullptr;
    Gauge* G1 = nullptr;
    QLabel* Stk = nullptr;
};
