/*
 * Sends the server's framed messages to the game directory and reads the directory's answers on
 * the same endpoint. toggle flips the announced flag and sends atv or atf, and withdraw sends atf
 * only if the server is announced. Answers are accepted only from the address of the last frame
 * sent; they update the status line and, for atv or atf, the lamp.
 */
#include "DirectoryLink.h"

#include "Frames.h"
#include "GameMessage.h"
#include "MessageCode.h"
#include "OperatorSink.h"
#include "ServerSettings.h"
#include "TextCodec.h"
#include "UdpEndpoint.h"

DirectoryLink::DirectoryLink(const ServerSettings& settings, UdpEndpoint& udp, OperatorSink& sink,
                             quint16 directoryPort, QObject* parent)
    : QObject(parent), settings_(settings), udp_(udp), sink_(sink), directoryPort_(directoryPort)
{
}

void DirectoryLink::SendToDirectory(const QString& text)
{
    const QString host = settings_.IpAdv;
    const QString frame = Frames::buildClientFrame(settings_.Nick, settings_.Senha, text);
    // Answers are taken from where this frame really went, once it has gone.
    directoryAddress_ = udp_.send(host, directoryPort_, TextCodec::encode(frame));
}

void DirectoryLink::toggle()
{
    // The flag flips before the send, so a throwing send leaves it flipped.
    online_ = !online_;
    SendToDirectory(GameMessage::of(online_ ? MessageCode::Atv : MessageCode::Atf));
}

void DirectoryLink::withdraw()
{
    if (online_)
        SendToDirectory(GameMessage::of(MessageCode::Atf));
}

void DirectoryLink::UDP2DataReceived(const QByteArray& datagram, const QString& address, quint16)
{
    // Before any frame is sent every datagram is ignored; the source port is never checked.
    if (directoryAddress_.isEmpty() || address != directoryAddress_)
        return;
    const auto frame = Frames::cutServerFrame(TextCodec::decode(datagram));
    if (!frame)
        return;
    // sys only shows its text; the lamp and lampChanged move only on atv or atf.
    const bool listed = frame->code == MessageCode::Atv;
    if (frame->code == MessageCode::Sys) {
        sink_.showStatus(frame->payload);
    } else if (listed || frame->code == MessageCode::Atf) {
        sink_.showStatus(frame->payload);
        lamp_ = listed ? Lamp::Blue : Lamp::Red;
        emit lampChanged(lamp_);
    }
}

#include "moc_DirectoryLink.cpp"
