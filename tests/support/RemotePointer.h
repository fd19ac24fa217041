#pragma once

#include <QByteArray>
#include <QPoint>
#include <QTcpSocket>

// The mouse of a built program that runs on Qt's remote-framebuffer platform
// (QT_QPA_PLATFORM=vnc:size=WxH:port=N): a test clicks the program's window as its operator
// would. With a screen of the window's size the window lies at (0, 0), so screen points are
// window points.
class RemotePointer {
public:
    // Connects to the program's framebuffer server on 127.0.0.1, waiting up to timeoutMs for it
    // to listen, and goes through the greeting. False when that fails.
    bool connectTo(quint16 port, int timeoutMs = 10000);

    // The left button pressed and released at the point.
    bool click(QPoint at);

private:
    bool readExactly(qint64 size, QByteArray* bytes);
    bool write(const QByteArray& bytes);
    bool move(QPoint at, quint8 buttons);

    QTcpSocket socket_;
};
