#pragma once

#include "UdpEndpoint.h"

#include <QString>
#include <QStringList>

#include <vector>

struct SentDatagram {
    QString host;
    quint16 port = 0;
    QString text;  // the whole frame, "u/#" included
};

// A datagram endpoint that sends nothing: it keeps what it is given (or only counts it, for
// loads too large to keep), and throws for an empty host as the real one does.
class FakeEndpoint final : public UdpEndpoint {
public:
    std::vector<SentDatagram> sent;
    long long sentCount = 0;
    bool keep = true;

    void send(const QString& host, quint16 port, const QByteArray& datagram) override;

    // The messages (frames without "u/#") sent to host, in order.
    QStringList messagesTo(const QString& host) const;

    void clear() { sent.clear(); }
};
