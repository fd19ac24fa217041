#pragma once

#include "UdpEndpoint.h"

#include <QHostAddress>
#include <QHostInfo>

#include <netinet/in.h>

#include <array>
#include <functional>
#include <vector>

class QSocketNotifier;
class QTimer;

// The real endpoint: an IPv4 UDP socket watched by the event loop.
//
// At each wake-up it reads the datagrams waiting, at most ReadBatch of them in one call, hands
// them on one by one and returns to the event loop, so that the window, its timers and a stop
// request keep their turn under any load. The replies made meanwhile go out together after the
// batch (or before an event loop that a handler waits in sleeps), in the order they were made; a
// send outside a batch goes at once. A reply that the system refuses when its batch goes out is
// told by sendFailed.
class QtUdpEndpoint final : public UdpEndpoint {
    Q_OBJECT
public:
    // Datagrams longer than this are neither sent nor read past it.
    static constexpr qint64 MaxDatagram = 2048;
    static constexpr int ReadBatch = 64;
    // A host name that has not resolved by then fails the send: no send waits for ever.
    static constexpr int DefaultLookupTimeoutMs = 3000;
    // Once the program is stopping, no lookup waits longer than this: a stop ends the program
    // promptly whatever the resolver does.
    static constexpr int StopLookupTimeoutMs = 500;

    // Starts looking host up and calls done once with the answer, unless context is destroyed
    // first (the endpoint then no longer waits for it).
    using HostLookup = std::function<void(const QString& host, QObject* context,
                                          std::function<void(const QHostInfo&)> done)>;

    explicit QtUdpEndpoint(QObject* parent = nullptr);
    ~QtUdpEndpoint() override;

    // Binds the local port, on all IPv4 addresses unless one is given. False with a readable
    // error text when the port cannot be bound.
    bool bind(quint16 port, QString* error = nullptr, const QHostAddress& address = QHostAddress::AnyIPv4);
    // The address a bind takes from an IPv4 address as dotted text; empty: every IPv4 address.
    static QHostAddress bindAddress(const QString& ipv4)
    {
        return ipv4.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(ipv4);
    }

    QString send(const QString& host, quint16 port, const QByteArray& datagram) override;

    quint16 localPort() const;

    void setLookupTimeoutMs(int ms) { lookupTimeoutMs_ = ms; }
    // Tests replace the system's name lookup (one that never answers, one that is slow).
    void setHostLookup(HostLookup lookup) { lookup_ = std::move(lookup); }

    // The program has begun to stop: the lookups waited for now and from now on wait at most
    // StopLookupTimeoutMs more.
    void stopping();

signals:
    // A reply of a batch that the system would not send, with the reason.
    void sendFailed(const QString& text);

private:
    struct Outgoing {
        sockaddr_in to;
        QByteArray datagram;
    };

    quint32 resolve(const QString& host);
    void readPending();
    void sendNow(const sockaddr_in& to, const QString& host, const QByteArray& datagram);
    void sendQueued();
    const QString& addressText(quint32 address);

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    int lookupTimeoutMs_ = DefaultLookupTimeoutMs;
    bool stopping_ = false;
    HostLookup lookup_;
    std::vector<QTimer*> lookupWaits_;  // the time-outs of the lookups being waited for
    int reading_ = 0;  // batches being handed on (a send to a host name lets another one run)
    std::vector<Outgoing> queued_;
    std::vector<char> buffers_;  // ReadBatch buffers of MaxDatagram bytes
    // The texts of the source addresses seen last, so a datagram costs no text of its own.
    std::array<std::pair<quint32, QString>, 256> addressTexts_;
};
