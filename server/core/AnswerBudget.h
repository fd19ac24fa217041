#pragma once

#include <QString>

#include <vector>

// How many bytes the server may send to one address while it handles that address's datagrams:
// the answers, and the address's own copy of what it relays. A datagram's source can be forged, so
// without a bound a small request with a large answer ("obj:" with many names, "fc-" among many
// players) would make the server send many times what it was sent to whoever owns the address.
// Each destination has a budget of bytes: every byte that the address sends adds
// BytesPerByteReceived, time adds a full burst over RefillMs, and it never holds more than
// BurstBytes, which covers what a real player asks at once (entering a place with its objects,
// opening a page, reading an action). An answer larger than what is left is dropped.
//
// The budgets live in a fixed table of Slots entries, so a flood from any number of sources holds
// no more memory. An address without an entry has a full budget; a new address takes the entry of
// its set that holds the most (an idle one is full, and losing it changes nothing), so the
// addresses that owe the most are the last to be forgotten.
class AnswerBudget {
public:
    static constexpr int BytesPerByteReceived = 3;
    static constexpr qint64 BurstBytes = 64 * 1024;
    // An empty budget is full again after this long without requests.
    static constexpr qint64 RefillMs = 8000;
    static constexpr int Slots = 16384;
    static constexpr int SlotsPerSet = 4;
    // A drop is told at most once a minute per address.
    static constexpr qint64 TellEveryMs = 60 * 1000;

    enum class Answer { Send, Drop, DropAndTell };

    AnswerBudget();

    // address sent a datagram of bytes: its budget, when it has one in the table, grows. (Adding
    // before the time's share or after it gives the same budget, so no time is needed here.)
    void received(const QString& address, qsizetype bytes);

    // Whether an answer of bytes to address fits its budget at nowMs, which it then spends; a drop
    // is DropAndTell for the first one of a minute.
    Answer spend(const QString& address, qsizetype bytes, qint64 nowMs);

    // Every address's budget full again, as a new table holds them.
    void forget();

private:
    struct Entry {
        QString address;  // empty: a free entry
        double bytes = 0;
        qint64 atMs = 0;  // when bytes was last brought up to date
        qint64 toldMs = 0;
        bool told = false;
    };

    Entry* find(const QString& address, size_t set);
    static size_t setOf(const QString& address);
    static void refill(Entry& entry, qint64 nowMs);
    // What an entry holds; a free one is full.
    static double held(const Entry& entry);

    std::vector<Entry> entries_;
};
