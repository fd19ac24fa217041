/*
 * Wraps a non-blocking IPv4 UDP socket watched by a QSocketNotifier. readPending takes up to
 * ReadBatch datagrams with one recvmmsg and emits each. While those handlers run (reading_ above
 * zero), send() queues datagrams instead of sending them. sendQueued sends the queue with
 * sendmmsg: when the read batch ends, when ReadBatch are queued, before a host lookup, and when
 * the event dispatcher is about to block. Host names are resolved through DetachedHostLookup
 * inside a nested event loop, with a time-out that stopping() can shorten. A failed direct send
 * throws EventError, while failed queued sends are reported through sendFailed.
 */
#include "QtUdpEndpoint.h"

#include "DetachedHostLookup.h"
#include "EventError.h"
#include "Ipv4Text.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

QString systemError(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

sockaddr_in socketAddress(quint32 address, quint16 port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(address);
    return to;
}

QString failedSendText(const QString& host, int number)
{
    return QStringLiteral("Falha ao enviar para %1: %2").arg(host, systemError(number));
}

}  // namespace

QtUdpEndpoint::QtUdpEndpoint(QObject* parent) : UdpEndpoint(parent), lookup_(DetachedHostLookup())
{
    // A handler may wait in an event loop of its own (a message box): what it has made goes out
    // before that loop sleeps, as it would have without the batch.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &QtUdpEndpoint::sendQueued);
}

QtUdpEndpoint::~QtUdpEndpoint()
{
    // The notifier goes before its descriptor is closed.
    delete notifier_;
    if (fd_ >= 0)
        ::close(fd_);
}

bool QtUdpEndpoint::bind(quint16 port, QString* error, const QHostAddress& address)
{
    bool ipv4 = false;
    const quint32 local = address.toIPv4Address(&ipv4);
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_in own = socketAddress(local, port);
    // The new socket is bound before the old one is dropped, so a failed bind keeps the port
    // already open.
    if (ipv4 && fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&own), sizeof own) == 0) {
        delete notifier_;
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &QtUdpEndpoint::readPending);
        return true;
    }
    // Taken before the close below can change errno. A non-IPv4 address is reported as
    // EAFNOSUPPORT.
    const int number = !ipv4 ? EAFNOSUPPORT : errno;
    if (fd >= 0)
        ::close(fd);
    if (error)
        *error = QStringLiteral("Não foi possível abrir a porta %1: %2").arg(port).arg(systemError(number));
    return false;
}

quint16 QtUdpEndpoint::localPort() const
{
    sockaddr_in own{};
    socklen_t size = sizeof own;
    // 0 while no socket is bound.
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&own), &size) != 0)
        return 0;
    return ntohs(own.sin_port);
}

quint32 QtUdpEndpoint::resolve(const QString& host)
{
    if (host.isEmpty())
        throw EventError(QStringLiteral("Endereço de destino vazio."));
    QHostAddress address;
    if (address.setAddress(host) && address.protocol() == QAbstractSocket::IPv4Protocol)
        return address.toIPv4Address();

    // A host name is looked up at every send; events keep flowing while the answer is awaited, up
    // to the time-out. What the batch has made so far goes out first, so the order holds. The
    // answer is delivered to a context of this wait only: once the wait is over, a late answer
    // has nowhere to go.
    sendQueued();
    QHostInfo info;
    bool answered = false;
    QEventLoop loop;
    auto context = std::make_unique<QObject>();
    // The lookup may answer before it returns. In that case answered is already true and no loop
    // runs.
    lookup_(host, context.get(), [&](const QHostInfo& answer) {
        info = answer;
        answered = true;
        loop.quit();
    });
    if (!answered) {
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        // While stopping, a new wait lasts at most StopLookupTimeoutMs.
        timeout.start(stopping_ ? std::min(lookupTimeoutMs_, StopLookupTimeoutMs) : lookupTimeoutMs_);
        // Listed so that stopping() can shorten it. It is taken out again before the local timer
        // goes away.
        lookupWaits_.push_back(&timeout);
        loop.exec();
        std::erase(lookupWaits_, &timeout);
    }
    // Destroying the context before the check means any answer arriving later is dropped.
    context.reset();
    if (!answered)
        throw EventError(QStringLiteral("Tempo esgotado procurando o host: ") + host);

    // The first IPv4 address is used. A host with only IPv6 addresses ends as not found.
    for (const QHostAddress& candidate : info.addresses()) {
        if (candidate.protocol() == QAbstractSocket::IPv4Protocol)
            return candidate.toIPv4Address();
    }
    throw EventError(QStringLiteral("Host não encontrado: ") + host);
}

void QtUdpEndpoint::stopping()
{
    // Only waits with more than StopLookupTimeoutMs left are restarted at that length; shorter
    // ones keep their time.
    stopping_ = true;
    for (QTimer* timeout : lookupWaits_) {
        if (timeout->remainingTime() > StopLookupTimeoutMs)
            timeout->start(StopLookupTimeoutMs);
    }
}

QString QtUdpEndpoint::send(const QString& host, quint16 port, const QByteArray& datagram)
{
    // Bounded like the read buffer's per-datagram slot.
    if (datagram.size() > MaxDatagram)
        throw EventError(QStringLiteral("Mensagem longa demais para um datagrama (%1 bytes).").arg(datagram.size()));
    // A player's address is written the one way a socket gives it: no lookup, no text made.
    const std::optional<quint32> dotted = Ipv4Text::parse(host);
    // resolve may throw, and may run events that queue or send other datagrams first.
    const quint32 address = dotted ? *dotted : resolve(host);
    const sockaddr_in to = socketAddress(address, port);
    // Inside a read batch, datagrams are queued. A full queue of ReadBatch goes out at once.
    if (reading_ > 0) {
        queued_.push_back({to, datagram});
        if (queued_.size() >= ReadBatch)
            sendQueued();
    } else {
        sendNow(to, host, datagram);
    }
    // The text the datagram went to: the host as given when it was dotted already, otherwise the
    // resolved address in dotted form.
    return dotted ? host : Ipv4Text::format(address);
}

void QtUdpEndpoint::sendNow(const sockaddr_in& to, const QString& host, const QByteArray& datagram)
{
    if (fd_ < 0)
        throw EventError(QStringLiteral("Falha ao enviar para %1: a porta não está aberta.").arg(host));
    const ssize_t sent = ::sendto(fd_, datagram.constData(), static_cast<size_t>(datagram.size()), 0,
                                  reinterpret_cast<const sockaddr*>(&to), sizeof to);
    // A short send is reported as EMSGSIZE, since errno says nothing in that case.
    if (sent != datagram.size()) {
        const int number = sent < 0 ? errno : EMSGSIZE;
        throw EventError(failedSendText(host, number));
    }
}

void QtUdpEndpoint::sendQueued()
{
    if (queued_.empty())
        return;
    // Taken out first: a failure told below may let events run that queue more.
    std::vector<Outgoing> batch = std::exchange(queued_, {});
    // The headers point into parts and batch, which stay alive until every sendmmsg call is done.
    std::vector<mmsghdr> headers(batch.size());
    std::vector<iovec> parts(batch.size());
    for (size_t i = 0; i < batch.size(); ++i) {
        parts[i] = {const_cast<char*>(batch[i].datagram.constData()), static_cast<size_t>(batch[i].datagram.size())};
        headers[i] = {};
        headers[i].msg_hdr.msg_iov = &parts[i];
        headers[i].msg_hdr.msg_iovlen = 1;
        headers[i].msg_hdr.msg_name = &batch[i].to;
        headers[i].msg_hdr.msg_namelen = sizeof batch[i].to;
    }
    QStringList failures;
    // sendmmsg reports how many went, and the next call starts after them. For example, with 5
    // queued, a first call sending 2 resumes at index 2; if that one is refused, it is recorded
    // and index 3 is tried.
    for (size_t from = 0; from < batch.size();) {
        const int sent = ::sendmmsg(fd_, headers.data() + from, static_cast<unsigned>(batch.size() - from), 0);
        if (sent > 0) {
            from += static_cast<size_t>(sent);
            continue;
        }
        const int number = errno;
        if (number == EINTR)
            continue;
        // The one the system refused is left out; the others still go.
        failures.append(failedSendText(Ipv4Text::format(ntohl(batch[from].to.sin_addr.s_addr)), number));
        ++from;
    }
    // Emitted only after every datagram was tried, so handlers see the whole batch already sent.
    for (const QString& text : failures)
        emit sendFailed(text);
}

const QString& QtUdpEndpoint::addressText(quint32 address)
{
    auto& [number, text] = addressTexts_[(address ^ (address >> 8) ^ (address >> 16)) & 255];
    if (number != address || text.isNull()) {
        number = address;
        text = Ipv4Text::format(address);
    }
    return text;
}

void QtUdpEndpoint::readPending()
{
    if (fd_ < 0)
        return;
    // One MaxDatagram slot per header, with the buffer reused from call to call.
    buffers_.resize(static_cast<size_t>(ReadBatch * MaxDatagram));
    std::array<mmsghdr, ReadBatch> headers{};
    std::array<iovec, ReadBatch> parts{};
    std::array<sockaddr_in, ReadBatch> sources{};
    for (int i = 0; i < ReadBatch; ++i) {
        parts[i] = {buffers_.data() + i * MaxDatagram, static_cast<size_t>(MaxDatagram)};
        headers[i].msg_hdr.msg_iov = &parts[i];
        headers[i].msg_hdr.msg_iovlen = 1;
        headers[i].msg_hdr.msg_name = &sources[i];
        headers[i].msg_hdr.msg_namelen = sizeof sources[i];
    }
    // MSG_DONTWAIT returns at once when nothing is waiting. Datagrams beyond ReadBatch stay in the
    // socket for the next activation.
    const int got = ::recvmmsg(fd_, headers.data(), ReadBatch, MSG_DONTWAIT, nullptr);
    if (got <= 0)
        return;

    // Copied out before any is handed on: a handler may let another batch be read meanwhile.
    struct Arrived {
        QByteArray datagram;
        quint32 address;
        quint16 port;
    };
    std::vector<Arrived> arrived;
    arrived.reserve(static_cast<size_t>(got));
    for (int i = 0; i < got; ++i) {
        arrived.push_back({QByteArray(buffers_.data() + i * MaxDatagram, static_cast<qsizetype>(headers[i].msg_len)),
                           ntohl(sources[i].sin_addr.s_addr), ntohs(sources[i].sin_port)});
    }

    // reading_ counts nested reads, since a handler's own event loop may read again. The guard
    // below lowers the count and sends the queue even when a handler throws.
    ++reading_;
    struct Done {
        QtUdpEndpoint* endpoint;
        ~Done()
        {
            --endpoint->reading_;
            endpoint->sendQueued();
        }
    } done{this};
    for (const Arrived& a : arrived) {
        const QString address = addressText(a.address);  // the table may change inside the handler
        emit datagramReceived(a.datagram, address, a.port);
    }
}

#include "moc_QtUdpEndpoint.cpp"
