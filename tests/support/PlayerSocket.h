#pragma once

#include <QString>
#include <QStringList>
#include <QUdpSocket>

// A player's game socket on loopback: bound to its own address on the client port, sending to
// the server port of 127.0.0.1.
class PlayerSocket {
public:
    explicit PlayerSocket(const QString& address);

    bool bound() const { return bound_; }
    const QString& address() const { return address_; }

    void send(const QString& datagram);

    // The next datagram's text, or an empty text after timeoutMs.
    QString receive(int timeoutMs = 3000);

    // Whatever arrives: waits up to firstMs for the first datagram, then until quietMs pass
    // without another.
    QStringList drain(int firstMs = 2000, int quietMs = 300);

    // Sends, then drains.
    QStringList exchange(const QString& datagram, int firstMs = 2000, int quietMs = 300);

private:
    QString address_;
    QUdpSocket socket_;
    bool bound_ = false;
};
