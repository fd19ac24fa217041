#include "FakeEndpoint.h"

#include "EventError.h"
#include "Frames.h"
#include "TextCodec.h"

void FakeEndpoint::send(const QString& host, quint16 port, const QByteArray& datagram)
{
    if (host.isEmpty())
        throw EventError(QStringLiteral("Endereço de destino vazio."));
    ++sentCount;
    if (keep)
        sent.push_back({host, port, TextCodec::decode(datagram)});
}

QStringList FakeEndpoint::messagesTo(const QString& host) const
{
    QStringList messages;
    for (const SentDatagram& d : sent) {
        if (d.host == host)
            messages.append(d.text.mid(Frames::FramePrefix.size()));
    }
    return messages;
}
