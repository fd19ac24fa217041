/*
 * Wraps a UDP socket bound at construction; receive waits for one datagram, drain repeats that
 * until a quiet gap, exchange sends then drains.
 */
#include "PlayerSocket.h"

#include "Ports.h"
#include "TextCodec.h"

#include <QNetworkDatagram>

PlayerSocket::PlayerSocket(const QString& address) : address_(address)
{
    // A failed bind is only recorded; a test checks bound() before relying on the socket.
    bound_ = socket_.bind(QHostAddress(address), Ports::ClientPort);
}

void PlayerSocket::send(const QString& datagram)
{
    socket_.writeDatagram(TextCodec::encode(datagram), QHostAddress(QStringLiteral("127.0.0.1")),
                          Ports::ServerPort);
}

QString PlayerSocket::receive(int timeoutMs)
{
    // A datagram already queued is returned without waiting.
    if (!socket_.hasPendingDatagrams() && !socket_.waitForReadyRead(timeoutMs))
        return QString();
    return TextCodec::decode(socket_.receiveDatagram(4096).data());
}

QStringList PlayerSocket::drain(int firstMs, int quietMs)
{
    QStringList received;
    // Stops at the first empty text, which a timeout gives; only the first wait uses firstMs.
    for (QString text = receive(firstMs); !text.isEmpty(); text = receive(quietMs))
        received.append(text);
    return received;
}

QStringList PlayerSocket::exchange(const QString& datagram, int firstMs, int quietMs)
{
    send(datagram);
    return drain(firstMs, quietMs);
}
