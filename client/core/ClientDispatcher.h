#pragma once

#include "DispatchTable.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <functional>

class ClientTransport;
class EventGuard;

// UDP1DataReceived, the client end of the game protocol: a datagram is taken only from the current
// server address and only when it passes the frame test; its code is compared with the codes of
// order(), in that order, exactly (letter case included), and the first match runs the handling
// registered for it, a code with fields given its payload's value, decoded once (common/payloads).
// A code outside the table, or one whose handling is not registered, is ignored without a word.
// A handling that throws ends that datagram's handling only; its text goes to the event guard.
// Each call keeps its own text, code and payload, so a datagram handled inside another's download
// or look-up runs to its end first; nothing is queued.
class ClientDispatcher {
public:
    using Handling = std::function<void(const QString& payload)>;
    static constexpr int CodeCount = 29;

    ClientDispatcher(const ClientTransport& transport, EventGuard& guard);

    // The codes the client handles, in the order they are compared.
    static const std::array<QLatin1StringView, CodeCount>& order();

    // The handling of one code of order(), replacing any earlier one. Payload: the code's payload
    // type, whose value the handling takes (after the payload's text, when it takes both); a text
    // that does not decode runs undecodable, when given, or nothing. void: the handling takes the
    // text. Throws std::logic_error for a code outside the table: such a handling could never run.
    template <typename Payload = void, typename Handle>
    void registerHandling(QLatin1StringView code, Handle handle, Handling undecodable = {})
    {
        if (!handlings_.template registerHandler<Payload>(code, std::move(handle), std::move(undecodable)))
            refuse(code);
    }
    bool registered(QLatin1StringView code) const;

    void UDP1DataReceived(const QByteArray& datagram, const QString& fromIp, quint16 port);

    // Shutdown has begun: no datagram is handled any more.
    void stop() { stopped_ = true; }

private:
    [[noreturn]] static void refuse(QLatin1StringView code);

    const ClientTransport& transport_;
    EventGuard& guard_;
    DispatchTable<QString, CodeCount> handlings_{order()};
    bool stopped_ = false;
};
