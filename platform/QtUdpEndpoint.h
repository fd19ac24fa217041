#pragma once

#include "UdpEndpoint.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QUdpSocket>

#include <functional>

// The real endpoint over a Qt UDP socket.
class QtUdpEndpoint final : public UdpEndpoint {
    Q_OBJECT
public:
    // Datagrams longer than this are neither sent nor read past it.
    static constexpr qint64 MaxDatagram = 2048;
    // A host name that has not resolved by then fails the send: no send waits for ever.
    static constexpr int DefaultLookupTimeoutMs = 3000;

    // Starts looking host up and calls done once with the answer, unless context is destroyed
    // first (the endpoint then no longer waits for it).
    using HostLookup = std::function<void(const QString& host, QObject* context,
                                          std::function<void(const QHostInfo&)> done)>;

    explicit QtUdpEndpoint(QObject* parent = nullptr);

    // Binds the local port, on all IPv4 addresses unless one is given. False with a readable
    // error text when the port cannot be bound.
    bool bind(quint16 port, QString* error = nullptr, const QHostAddress& address = QHostAddress::AnyIPv4);

    QString send(const QString& host, quint16 port, const QByteArray& datagram) override;

    quint16 localPort() const { return socket_.localPort(); }

    void setLookupTimeoutMs(int ms) { lookupTimeoutMs_ = ms; }
    // Tests replace the system's name lookup (one that never answers, one that is slow).
    void setHostLookup(HostLookup lookup) { lookup_ = std::move(lookup); }

private:
    QHostAddress resolve(const QString& host);
    void readPending();

    QUdpSocket socket_;
    int lookupTimeoutMs_ = DefaultLookupTimeoutMs;
    HostLookup lookup_;
};
