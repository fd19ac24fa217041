/*
 * Speaks the client side of the RFB protocol over one TCP socket: connectTo retries until a
 * deadline, then runs the version, security and init exchange, after which click sends pointer
 * events. Each read or write waits at most five seconds.
 */
#include "RemotePointer.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QThread>
#include <QtEndian>

namespace {

constexpr int ReadTimeoutMs = 5000;

quint32 bigEndian32(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

}  // namespace

bool RemotePointer::readExactly(qint64 size, QByteArray* bytes)
{
    bytes->clear();
    while (bytes->size() < size) {
        // Waits only when nothing is buffered; short reads loop until size bytes are gathered.
        if (socket_.bytesAvailable() == 0 && !socket_.waitForReadyRead(ReadTimeoutMs))
            return false;
        bytes->append(socket_.read(size - bytes->size()));
    }
    return true;
}

bool RemotePointer::write(const QByteArray& bytes)
{
    return socket_.write(bytes) == bytes.size() && socket_.waitForBytesWritten(ReadTimeoutMs);
}

bool RemotePointer::connectTo(quint16 port, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        socket_.connectToHost(QHostAddress::LocalHost, port);
        // Each try waits up to a second and the deadline is checked only after a failed try, so
        // connecting can outlast timeoutMs a little.
        if (socket_.waitForConnected(1000))
            break;
        socket_.abort();
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }

    // The greeting: the version the server offers is taken; no security.
    QByteArray version;
    if (!readExactly(12, &version) || !version.startsWith("RFB 003.") || !write(version))
        return false;
    QByteArray bytes;
    // In 3.3 the server chooses, as a 4-byte word, 1 meaning no security; later versions list the
    // types, the client picks 1, and 3.8 then sends a 4-byte result that must be 0, which 3.7 does
    // not send.
    if (version.startsWith("RFB 003.003")) {
        if (!readExactly(4, &bytes) || bigEndian32(bytes, 0) != 1)
            return false;
    } else {
        if (!readExactly(1, &bytes) || bytes[0] == 0 || !readExactly(quint8(bytes[0]), &bytes) ||
            !bytes.contains('\x01') || !write(QByteArray(1, '\x01')))
            return false;
        if (!version.startsWith("RFB 003.007") && (!readExactly(4, &bytes) || bigEndian32(bytes, 0) != 0))
            return false;
    }
    // Shared session; the server then tells its screen: size, pixel format and a name.
    if (!write(QByteArray(1, '\x01')) || !readExactly(24, &bytes))
        return false;
    // ServerInit's 24 bytes end with the name's length at offset 20; a longer name than 4096 bytes
    // fails the connection.
    const quint32 nameLength = bigEndian32(bytes, 20);
    return nameLength <= 4096 && readExactly(nameLength, &bytes);
}

bool RemotePointer::move(QPoint at, quint8 buttons)
{
    QByteArray event(6, '\0');
    event[0] = 5;  // pointer event
    event[1] = char(buttons);
    // Coordinates go as 16-bit big-endian values; a button mask of 1 is the left button down.
    qToBigEndian<quint16>(quint16(at.x()), event.data() + 2);
    qToBigEndian<quint16>(quint16(at.y()), event.data() + 4);
    return write(event);
}

bool RemotePointer::click(QPoint at)
{
    // The pointer comes to the point first, as a hand's would.
    if (!move(at, 0) || !move(at, 1))
        return false;
    QThread::msleep(50);
    return move(at, 0);
}
