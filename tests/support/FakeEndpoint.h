#pragma once

#include "UdpEndpoint.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct SentDatagram {
    QString host;
    quint16 port = 0;
    QString text;  // the whole frame, "u/#" included
};

// A datagram endpoint that sends nothing: it keeps what it is given (or only counts it, for
// loads too large to keep), takes a host for its own dotted address, and throws for an empty host
// as the real one does. beforeSend runs inside send() where the real endpoint would wait for its
// name lookup, so a test can let other events happen there.
class FakeEndpoint final : public UdpEndpoint {
public:
    std::vector<SentDatagram> sent;
    long long sentCount = 0;
    bool keep = true;
    std::function<void(const QString& host)> beforeSend;

    QString send(const QString& host, quint16 port, const QByteArray& datagram) override;

    // The messages (frames without "u/#") sent to host, in order.
    QStringList messagesTo(const QString& host) const;

    void clear() { sent.clear(); }
};
