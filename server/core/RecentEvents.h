#pragma once

#include <QHash>
#include <QList>
#include <QString>

// How often something happened per key (an address, an address and a nick) within a sliding
// window of time: what the server's limits on one source count. Keys whose events have all left
// the window are forgotten as the table grows, so a flood from many sources holds no more than
// the keys of the last window.
class RecentEvents {
public:
    // limit: the events a key may have within windowMs before it is full.
    RecentEvents(int limit, qint64 windowMs);

    // Whether key has had `limit` events in the window that ends at nowMs.
    bool full(const QString& key, qint64 nowMs) const;

    // Counts one event of key at nowMs; only the latest `limit` are kept.
    void add(const QString& key, qint64 nowMs);

    void forget(const QString& key);

    bool isEmpty() const { return times_.isEmpty(); }
    qsizetype keyCount() const { return times_.size(); }

private:
    int countSince(const QString& key, qint64 sinceMs) const;
    void dropStale(qint64 nowMs);

    int limit_;
    qint64 windowMs_;
    QHash<QString, QList<qint64>> times_;  // per key, oldest first
    qsizetype dropAt_ = 1024;              // the table size at which stale keys are dropped next
};
