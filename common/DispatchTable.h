#pragma once

#include <QLatin1StringView>

#include <array>
#include <cstddef>
#include <utility>

// The shape both programs dispatch received messages with: a fixed list of codes in the order a
// received code is compared with them, exactly (letter case included), and one handler registered
// by code for each. The first code that matches decides; a code outside the list, or one whose
// handler was never registered, finds nothing.
template <typename Handler, std::size_t N>
class DispatchTable {
public:
    using Codes = std::array<QLatin1StringView, N>;

    explicit DispatchTable(const Codes& order) : order_(order) {}

    const Codes& order() const { return order_; }

    // Registers (or replaces) the handler of one code of the order; false, with nothing
    // registered, for a code outside it.
    bool registerHandler(QLatin1StringView code, Handler handler)
    {
        const std::size_t index = indexOf(code);
        if (index == N)
            return false;
        handlers_[index] = std::move(handler);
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
