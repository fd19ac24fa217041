/*
 * Keeps, per key, the times of its latest events, oldest first. full counts those inside the
 * window that ends now, add records one and trims the list, and a growing table triggers a sweep
 * of keys gone quiet.
 */
#include "RecentEvents.h"

RecentEvents::RecentEvents(int limit, qint64 windowMs) : limit_(limit), windowMs_(windowMs) {}

int RecentEvents::countSince(const QString& key, qint64 sinceMs) const
{
    const auto found = times_.constFind(key);
    if (found == times_.cend())
        return 0;
    int count = 0;
    for (const qint64 time : *found) {
        // Strictly newer: with a 60000 ms window and now at 61000, an event at 1000 has already
        // left it.
        if (time > sinceMs)
            ++count;
    }
    return count;
}

bool RecentEvents::full(const QString& key, qint64 nowMs) const
{
    return countSince(key, nowMs - windowMs_) >= limit_;
}

void RecentEvents::add(const QString& key, qint64 nowMs)
{
    QList<qint64>& times = times_[key];
    times.append(nowMs);
    if (times.size() > limit_)
        times.removeFirst();
    if (times_.size() >= dropAt_)
        dropStale(nowMs);
}

void RecentEvents::forget(const QString& key)
{
    times_.remove(key);
}

void RecentEvents::dropStale(qint64 nowMs)
{
    const qint64 since = nowMs - windowMs_;
    // A list's last time is its key's newest, so a key whose newest is outside the window has no
    // event left in it.
    times_.removeIf([since](const auto& entry) { return entry.value().constLast() <= since; });
    // Doubling keeps the sweeps' cost per event constant however many keys stay.
    dropAt_ = qMax<qsizetype>(1024, times_.size() * 2);
}
