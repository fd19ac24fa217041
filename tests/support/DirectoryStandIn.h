#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUdpSocket>

#include <memory>

// Stands in for the outside game directory in tests, over real UDP: it records every frame it
// receives and answers by the frame's message code with scripted replies, each a ServerFrame sent
// back to the frame's source address and port. The server's directory link talks to it on the
// directory port ("atv", "atf"); players' clients on the server port ("jdo", "ifj"). A test
// fixture only.
class DirectoryStandIn : public QObject {
    Q_OBJECT
public:
    struct Frame {
        QString text;     // the whole datagram
        QString code;     // empty when the frame could not be cut as a ClientFrame
        QString message;  // what followed the password: "atv:", "jdo:", "ifj:farol"
        QString address;  // source
        quint16 port = 0;
    };

    // Listens on address:port (port 0: any free port).
    DirectoryStandIn(const QString& address, quint16 port, QObject* parent = nullptr);
    ~DirectoryStandIn() override;

    bool bound() const { return bound_; }
    QString address() const { return socket_.localAddress().toString(); }
    quint16 port() const { return socket_.localPort(); }

    // Every frame of this code is answered with these messages (code + ":" + text), in order.
    // No script for a code: no answer.
    void reply(const QString& code, const QStringList& messages) { scripts_[code] = messages; }
    // Answers go out from another address of this machine (a socket bound there), as a stranger
    // would send them; an empty address sends them from the stand-in's own socket again.
    bool replyFrom(const QString& address);
    // Sends one message, unasked, from the current reply address.
    void sendTo(const QString& address, quint16 port, const QString& message);

    const QList<Frame>& frames() const { return frames_; }
    // The message of each frame received, in order.
    QStringList messages() const;
    // Dispatches events until count frames have arrived in all, or timeoutMs have passed.
    bool waitForFrames(qsizetype count, int timeoutMs = 3000);

signals:
    void frameReceived(const DirectoryStandIn::Frame& frame);

private:
    void readPending();
    QUdpSocket& replySocket();

    QUdpSocket socket_;
    std::unique_ptr<QUdpSocket> stranger_;
    bool bound_ = false;
    QHash<QString, QStringList> scripts_;
    QList<Frame> frames_;
};
