#include "ClientDispatcher.h"

#include "ClientTransport.h"
#include "EventGuard.h"
#include "Frames.h"
#include "MessageCode.h"
#include "TextCodec.h"

#include <stdexcept>

ClientDispatcher::ClientDispatcher(const ClientTransport& transport, EventGuard& guard)
    : transport_(transport), guard_(guard)
{
}

const std::array<QLatin1StringView, ClientDispatcher::CodeCount>& ClientDispatcher::order()
{
    using namespace MessageCode;
    static const std::array<QLatin1StringView, CodeCount> codes{
        Msg, Pvt, Eml, Png, Sys, Bip, Off, Ddj, Lst, Wav, Pos, Mov, Aco, Txa, Exc,
        Rgs, Who, Inf, Rgt, Atr, Obj, Obp, Tla, Url, Lsj, Ttj, Ins, Ldj, Ifj};
    return codes;
}

void ClientDispatcher::refuse(QLatin1StringView code)
{
    throw std::logic_error("a handling for a code the client does not take: " +
                           code.toString().toStdString());
}

bool ClientDispatcher::registered(QLatin1StringView code) const
{
    return handlings_.find(code) != nullptr;
}

void ClientDispatcher::UDP1DataReceived(const QByteArray& datagram, const QString& fromIp, quint16)
{
    // Only the server the last datagram went to is heard (none before the first send); its port
    // is not looked at.
    if (stopped_ || transport_.currentServerAddress().isEmpty() ||
        fromIp != transport_.currentServerAddress())
        return;
    const std::optional<Frames::ServerFrame> frame = Frames::cutServerFrame(TextCodec::decode(datagram));
    if (!frame)
        return;
    const Handling* registered = handlings_.find(frame->code);
    if (!registered)
        return;
    // A copy: the handling may register or replace handlings while it runs.
    const Handling handling = *registered;
    guard_.run([&] { handling(frame->payload); });
}
