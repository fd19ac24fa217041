#include "ClientDispatcher.h"

#include "ClientTransport.h"
#include "EventGuard.h"
#include "Frames.h"
#include "MessageCode.h"
#include "TextCodec.h"

#include <stdexcept>

namespace {

template <typename Text>
int indexOf(const Text& code)
{
    const auto& codes = ClientDispatcher::order();
    for (int i = 0; i < ClientDispatcher::CodeCount; ++i) {
        if (codes[static_cast<size_t>(i)] == code)
            return i;
    }
    return -1;
}

}  // namespace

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

void ClientDispatcher::registerHandling(QLatin1StringView code, Handling handling)
{
    const int index = indexOf(code);
    if (index < 0)
        throw std::logic_error("a handling for a code the client does not take: " +
                               code.toString().toStdString());
    handlings_[static_cast<size_t>(index)] = std::move(handling);
}

bool ClientDispatcher::registered(QLatin1StringView code) const
{
    const int index = indexOf(code);
    return index >= 0 && handlings_[static_cast<size_t>(index)];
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
    const int index = indexOf(frame->code);
    if (index < 0)
        return;
    // A copy: the handling may register or replace handlings while it runs.
    const Handling handling = handlings_[static_cast<size_t>(index)];
    if (handling)
        guard_.run([&] { handling(frame->payload); });
}
