#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// The payload text of a received message that is its text alone (the client's); a message that
// carries more (the server's requests) has a payloadText of its own beside its type.
inline const QString& payloadText(const QString& text)
{
    return text;
}

// The shape both programs dispatch received messages with: a fixed list of codes in the order a
// received code is compared with them, exactly (letter case included), and one handler registered
// by code for each. The first code that matches decides; a code outside the list, or one whose
// handler was never registered, finds nothing.
//
// A code whose payload has fields is registered with its payload type: the table decodes the text
// once, by that type's one decoder, and hands the handler the value, after the message itself
// when the handler takes both. A text that the type does not decode runs the code's undecodable
// handler with the message, when it has one, and nothing otherwise. A code whose payload is one
// plain text (a name, a line) is registered without a type, its handler taking the message.
template <typename Message, std::size_t N>
class DispatchTable {
public:
    using Codes = std::array<QLatin1StringView, N>;
    using Handler = std::function<void(const Message&)>;

    explicit DispatchTable(const Codes& order) : order_(order) {}

    const Codes& order() const { return order_; }

    // Registers (or replaces) the handler of one code of the order; false, with nothing
    // registered, for a code outside it. Payload: the code's payload type, void for none (and
    // then no text is undecodable).
    template <typename Payload = void, typename Handle>
    bool registerHandler(QLatin1StringView code, Handle handle, Handler undecodable = {})
    {
        const std::size_t index = indexOf(code);
        if (index == N)
            return false;
        if constexpr (std::is_void_v<Payload>)
            handlers_[index] = Handler(std::move(handle));
        else
            handlers_[index] = typed<Payload>(std::move(handle), std::move(undecodable));
        return true;
    }

    // The handler of the first code that equals the received one; null when no code matches or
    // its handler is not registered.
    template <typename Text>
    const Handler* find(const Text& code) const
    {
        const std::size_t index = indexOf(code);
        if (index == N || !handlers_[index])
            return nullptr;
        return &handlers_[index];
    }

private:
    template <typename Payload, typename Handle>
    static Handler typed(Handle handle, Handler undecodable)
    {
        return [handle = std::move(handle), undecodable = std::move(undecodable)](const Message& message) {
            // A decoder that reads every text gives the value itself; one that may refuse, an
            // optional.
            const std::optional<Payload> payload = Payload::decode(payloadText(message));
            if (!payload) {
                if (undecodable)
                    undecodable(message);
                return;
            }
            if constexpr (std::is_invocable_v<const Handle&, const Message&, const Payload&>)
                handle(message, *payload);
            else
                handle(*payload);
        };
    }

    template <typename Text>
    std::size_t indexOf(const Text& code) const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (order_[i] == code)
                return i;
        }
        return N;
    }

    const Codes& order_;
    std::array<Handler, N> handlers_;
};
