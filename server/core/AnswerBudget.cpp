/*
 * Keeps a bounded byte budget for each address in one fixed table, split into sets of SlotsPerSet
 * neighbouring entries. setOf picks an address's set by hash, find scans only that set, and refill
 * brings an entry up to date with the time. spend refills, evicts when needed, then pays for an
 * answer or decides how to drop it, while received only tops up an entry that is already there.
 * forget empties every entry at once.
 */
#include "AnswerBudget.h"

#include <QHash>

#include <algorithm>

// With 16384 slots in sets of 4 there are 4096 whole sets, so a scan from a set's first index for
// SlotsPerSet entries never leaves entries_.
static_assert(AnswerBudget::Slots % AnswerBudget::SlotsPerSet == 0);

AnswerBudget::AnswerBudget() : entries_(Slots) {}

size_t AnswerBudget::setOf(const QString& address)
{
    // The process's seed: a flood cannot be made of addresses that crowd one set.
    return (qHash(address, QHashSeed::globalSeed()) % (Slots / SlotsPerSet)) * SlotsPerSet;
}

AnswerBudget::Entry* AnswerBudget::find(const QString& address, size_t set)
{
    for (size_t i = set; i < set + SlotsPerSet; ++i) {
        if (entries_[i].address == address)
            return &entries_[i];
    }
    return nullptr;
}

void AnswerBudget::refill(Entry& entry, qint64 nowMs)
{
    // A clock set back refills nothing, and counts on from the new time.
    const qint64 elapsed = std::max<qint64>(0, nowMs - entry.atMs);
    // Example: an empty entry after 2000 ms gains 2000 * 65536 / 8000 = 16384 bytes; the sum is
    // capped at BurstBytes.
    entry.bytes = std::min<double>(BurstBytes, entry.bytes + double(elapsed) * BurstBytes / RefillMs);
    entry.atMs = nowMs;
}

double AnswerBudget::held(const Entry& entry)
{
    return entry.address.isEmpty() ? double(BurstBytes) : entry.bytes;
}

void AnswerBudget::received(const QString& address, qsizetype bytes)
{
    Entry* entry = find(address, setOf(address));
    if (!entry)
        return;  // full already
    // No refill here: a 100-byte datagram adds 300 bytes, still capped at BurstBytes.
    entry->bytes = std::min<double>(BurstBytes, entry->bytes + double(bytes) * BytesPerByteReceived);
}

AnswerBudget::Answer AnswerBudget::spend(const QString& address, qsizetype bytes, qint64 nowMs)
{
    const size_t set = setOf(address);
    Entry* entry = find(address, set);
    if (entry) {
        refill(*entry, nowMs);
    } else {
        // The new address takes the entry in its set that holds the most, a free one counting as
        // full; on a tie the strict comparison keeps the earlier entry.
        entry = &entries_[set];
        for (size_t i = set; i < set + SlotsPerSet; ++i) {
            refill(entries_[i], nowMs);
            if (held(entries_[i]) > held(*entry))
                entry = &entries_[i];
        }
        *entry = Entry{address, double(BurstBytes), nowMs, 0, false};
    }
    if (entry->bytes >= double(bytes)) {
        entry->bytes -= double(bytes);
        return Answer::Send;
    }
    // A drop is silent only inside the minute after the last told drop; a clock set back before
    // toldMs tells again and restarts the minute.
    if (entry->told && nowMs - entry->toldMs < TellEveryMs && nowMs >= entry->toldMs)
        return Answer::Drop;
    entry->told = true;
    entry->toldMs = nowMs;
    return Answer::DropAndTell;
}

void AnswerBudget::forget()
{
    for (Entry& entry : entries_) {
        if (!entry.address.isEmpty())
            entry = Entry{};
    }
}
