/*
 * Receives datagrams on socket_, decodes each, tries to cut it as a client frame, records it,
 * sends the scripted replies for its code and then emits frameReceived. waitForFrames runs short
 * local event loops until enough frames have come or time runs out. Replies go through
 * replySocket, which is the extra socket bound by replyFrom when one exists, else socket_.
 */
#include "DirectoryStandIn.h"

#include "Frames.h"
#include "TextCodec.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkDatagram>
#include <QTimer>

DirectoryStandIn::DirectoryStandIn(const QString& address, quint16 port, QObject* parent) : QObject(parent)
{
    bound_ = socket_.bind(QHostAddress(address), port);
    connect(&socket_, &QUdpSocket::readyRead, this, &DirectoryStandIn::readPending);
}

DirectoryStandIn::~DirectoryStandIn() = default;

bool DirectoryStandIn::replyFrom(const QString& address)
{
    // Any earlier reply socket is dropped first, so an empty address sends replies from socket_
    // again.
    stranger_.reset();
    if (address.isEmpty())
        return true;
    stranger_ = std::make_unique<QUdpSocket>();
    return stranger_->bind(QHostAddress(address), 0);
}

QUdpSocket& DirectoryStandIn::replySocket()
{
    return stranger_ ? *stranger_ : socket_;
}

void DirectoryStandIn::sendTo(const QString& address, quint16 port, const QString& message)
{
    replySocket().writeDatagram(TextCodec::encode(Frames::buildServerFrame(message)), QHostAddress(address),
                                port);
}

QStringList DirectoryStandIn::messages() const
{
    QStringList list;
    for (const Frame& frame : frames_)
        list.append(frame.message);
    return list;
}

bool DirectoryStandIn::waitForFrames(qsizetype count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (frames_.size() < count && !deadline.hasExpired()) {
        QEventLoop loop;
        const auto arrived = connect(this, &DirectoryStandIn::frameReceived, &loop, &QEventLoop::quit);
        // Each pass ends on the next frame or on the deadline; the timer gets at least 1 ms, since
        // the remaining time can already be 0.
        QTimer::singleShot(std::max<qint64>(1, deadline.remainingTime()), &loop, &QEventLoop::quit);
        loop.exec();
        disconnect(arrived);
    }
    return frames_.size() >= count;
}

void DirectoryStandIn::readPending()
{
    while (socket_.hasPendingDatagrams()) {
        // Datagrams longer than 4096 bytes are cut to that size.
        const QNetworkDatagram datagram = socket_.receiveDatagram(4096);
        if (!datagram.isValid())
            continue;
        Frame frame;
        frame.text = TextCodec::decode(datagram.data());
        // Going through the IPv4 form gives a dotted address even when the sender arrives as an
        // IPv4-mapped IPv6 address.
        frame.address = QHostAddress(datagram.senderAddress().toIPv4Address()).toString();
        frame.port = static_cast<quint16>(datagram.senderPort());
        if (const auto cut = Frames::cutClientFrame(frame.text)) {
            frame.code = cut->code;
            // The message starts after a 3-character code, the nick, a separator, the password and
            // another separator: with nick "ana" and password "pw" it starts at index 3 + 3 + 1 +
            // 2 + 1 = 10.
            frame.message = frame.text.mid(3 + cut->nick.size() + 1 + cut->password.size() + 1);
        }
        frames_.append(frame);
        // A code with no script, the empty code too, gives an empty list and no reply; replies go
        // out before the signal, so a test woken by it finds them already sent.
        for (const QString& message : scripts_.value(frame.code))
            sendTo(frame.address, frame.port, message);
        emit frameReceived(frame);
    }
}

#include "moc_DirectoryStandIn.cpp"
