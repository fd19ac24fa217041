#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// One UDP endpoint bound to a local port. Core code holds this interface; QtUdpEndpoint is the
// real one, tests pass fakes or the real one over loopback.
class UdpEndpoint : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~UdpEndpoint() override = default;

    // Sends bytes as one datagram. A dotted address is used as it is; a host name is looked up at
    // every send while events keep being dispatched. An empty or unresolvable host throws
    // EventError with a readable text. Returns the dotted address the datagram went to, which is
    // where a peer's answers are expected from.
    virtual QString send(const QString& host, quint16 port, const QByteArray& datagram) = 0;

signals:
    // One received datagram, its source address as dotted text, and its source port.
    void datagramReceived(const QByteArray& datagram, const QString& address, quint16 port);
};
