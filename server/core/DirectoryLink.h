#pragma once

#include "Ports.h"

#include <QObject>
#include <QString>

class OperatorSink;
class UdpEndpoint;
struct ServerSettings;

// The server's end of the outside game directory, over its second UDP endpoint (UDP2): the
// internet toggle announces the server ("atv:") or withdraws it ("atf:"), the exit withdraws an
// announced server, and the directory's answers go to the status line and the lamp. Nothing is
// announced at start, repeated or waited for.
class DirectoryLink : public QObject {
    Q_OBJECT
public:
    // The lamp beside the toggle: off until the directory's first "atv" or "atf" answer.
    enum class Lamp { Off, Blue, Red };

    // The references must outlive the link. directoryPort is the directory host's port; tests on
    // loopback give another.
    DirectoryLink(const ServerSettings& settings, UdpEndpoint& udp, OperatorSink& sink,
                  quint16 directoryPort = Ports::DirectoryPort, QObject* parent = nullptr);

    // One frame, "u/#" + Nick + "|" + Senha + "|" + text, to the directory port of the host IpAdv names,
    // the settings read now. Throws EventError when it cannot be sent (an empty or unknown host).
    void SendToDirectory(const QString& text);

    // The internet toggle: the flag flips first, then "atf:" (was online) or "atv:" goes out; a
    // failed send leaves the flag flipped.
    void toggle();
    // The exit's withdrawal: "atf:" when the server is announced; the flag stays as it is.
    void withdraw();

    // Whether the last toggle announced the server. Answers never change it.
    bool DirectoryOnline() const { return online_; }
    Lamp lamp() const { return lamp_; }

    // A datagram on UDP2. Taken only from the address the last frame was actually sent to (any
    // port), and only as a ServerFrame: "sys" shows its text, "atv" and "atf" show it and set the
    // lamp blue or red; everything else is ignored.
    void UDP2DataReceived(const QByteArray& datagram, const QString& address, quint16 port);

signals:
    void lampChanged(DirectoryLink::Lamp lamp);

private:
    const ServerSettings& settings_;
    UdpEndpoint& udp_;
    OperatorSink& sink_;
    quint16 directoryPort_;
    bool online_ = false;
    Lamp lamp_ = Lamp::Off;
    QString directoryAddress_;  // the dotted address of the last frame sent; empty before any
};
