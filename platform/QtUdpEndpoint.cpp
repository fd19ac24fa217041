#include "QtUdpEndpoint.h"

#include "EventError.h"

#include <QEventLoop>
#include <QNetworkDatagram>
#include <QTimer>

#include <memory>

QtUdpEndpoint::QtUdpEndpoint(QObject* parent)
    : UdpEndpoint(parent),
      lookup_([](const QString& host, QObject* context, std::function<void(const QHostInfo&)> done) {
          const int id = QHostInfo::lookupHost(host, context, std::move(done));
          // A wait that has given up also cancels its lookup.
          QObject::connect(context, &QObject::destroyed, [id] { QHostInfo::abortHostLookup(id); });
      })
{
    connect(&socket_, &QUdpSocket::readyRead, this, &QtUdpEndpoint::readPending);
}

bool QtUdpEndpoint::bind(quint16 port, QString* error, const QHostAddress& address)
{
    if (socket_.bind(address, port))
        return true;
    if (error)
        *error = QStringLiteral("Não foi possível abrir a porta %1: %2").arg(port).arg(socket_.errorString());
    return false;
}

QHostAddress QtUdpEndpoint::resolve(const QString& host)
{
    if (host.isEmpty())
        throw EventError(QStringLiteral("Endereço de destino vazio."));

    QHostAddress address;
    if (address.setAddress(host) && address.protocol() == QAbstractSocket::IPv4Protocol)
        return address;

    // A host name is looked up at every send; events keep flowing while the answer is awaited, up
    // to the time-out. The answer is delivered to a context of this wait only: once the wait is
    // over, a late answer has nowhere to go.
    QHostInfo info;
    bool answered = false;
    QEventLoop loop;
    auto context = std::make_unique<QObject>();
    lookup_(host, context.get(), [&](const QHostInfo& answer) {
        info = answer;
        answered = true;
        loop.quit();
    });
    if (!answered) {
        QTimer::singleShot(lookupTimeoutMs_, &loop, &QEventLoop::quit);
        loop.exec();
    }
    context.reset();
    if (!answered)
        throw EventError(QStringLiteral("Tempo esgotado procurando o host: ") + host);

    for (const QHostAddress& candidate : info.addresses()) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol)
            return candidate;
    }
    throw EventError(QStringLiteral("Host não encontrado: ") + host);
}

QString QtUdpEndpoint::send(const QString& host, quint16 port, const QByteArray& datagram)
{
    if (datagram.size() > MaxDatagram)
        throw EventError(QStringLiteral("Mensagem longa demais para um datagrama (%1 bytes).").arg(datagram.size()));
    const QHostAddress address = resolve(host);
    if (socket_.writeDatagram(datagram, address, port) != datagram.size())
        throw EventError(QStringLiteral("Falha ao enviar para %1: %2").arg(host, socket_.errorString()));
    return address.toString();
}

void QtUdpEndpoint::readPending()
{
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_.receiveDatagram(MaxDatagram);
        if (!datagram.isValid())
            continue;
        QHostAddress source = datagram.senderAddress();
        bool mapped = false;
        const quint32 v4 = source.toIPv4Address(&mapped);
        if (mapped)
            source = QHostAddress(v4);
        emit datagramReceived(datagram.data(), source.toString(), static_cast<quint16>(datagram.senderPort()));
    }
}
