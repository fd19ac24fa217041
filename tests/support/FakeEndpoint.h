#pragma once

// A datagram endpoint that records what is sent instead of sending it. A host is taken for its own
// dotted address. beforeSend runs inside send() where the real endpoint would wait for its name
// lookup, so a test can let other events happen there.

#include "EventError.h"
#include "TextCodec.h"
#include "UdpEndpoint.h"

#include <QStringList>

#include <functional>
#include <vector>

struct SentDatagram {
    QString host;
    quint16 port = 0;
    QString text;  // the whole frame, "u/#" included
};

class FakeEndpoint final : public UdpEndpoint {
public:
    std::vector<SentDatagram> sent;
    std::function<void(const QString& host)> beforeSend;

    QString send(const QString& host, quint16 port, const QByteArray& datagram) override
    {
        if (host.isEmpty())
            throw EventError(QStringLiteral("Endereço de destino vazio."));
        if (beforeSend)
            beforeSend(host);
        sent.push_back({host, port, TextCodec::decode(datagram)});
        return host;
    }

    // The messages (frames without "u/#") sent to host, in order.
    QStringList messagesTo(const QString& host) const
    {
        QStringList messages;
        for (const SentDatagram& d : sent) {
            if (d.host == host)
                messages.append(d.text.mid(3));
        }
        return messages;
    }

    void clear() { sent.clear(); }
};
