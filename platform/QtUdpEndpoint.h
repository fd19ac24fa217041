#pragma once

#include "UdpEndpoint.h"

#include <QHostAddress>
#include <QUdpSocket>

// The real endpoint over a Qt UDP socket.
class QtUdpEndpoint final : public UdpEndpoint {
    Q_OBJECT
public:
    // Datagrams longer than this are neither sent nor read past it.
    static constexpr qint64 MaxDatagram = 2048;

    explicit QtUdpEndpoint(QObject* parent = nullptr);

    // Binds the local port, on all IPv4 addresses unless one is given. False with a readable
    // error text when the port cannot be bound.
    bool bind(quint16 port, QString* error = nullptr, const QHostAddress& address = QHostAddress::AnyIPv4);

    void send(const QString& host, quint16 port, const QByteArray& datagram) override;

    quint16 localPort() const { return socket_.localPort(); }

private:
    QHostAddress resolve(const QString& host);
    void readPending();

    QUdpSocket socket_;
};
