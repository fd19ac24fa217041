/*
 * Stands in for the datagram endpoint: send checks the host, runs the hook, counts and, if keep is
 * set, stores each datagram; messagesTo reads stored ones back for one host.
 */
#include "FakeEndpoint.h"

#include "EventError.h"
#include "Frames.h"
#include "TextCodec.h"

QString FakeEndpoint::send(const QString& host, quint16 port, const QByteArray& datagram)
{
    // Throws before the hook and the count, so a refused send is never counted.
    if (host.isEmpty())
        throw EventError(QStringLiteral("Endereço de destino vazio."));
    if (beforeSend)
        beforeSend(host);
    ++sentCount;
    if (keep)
        sent.push_back({host, port, TextCodec::decode(datagram)});
    return host;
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
