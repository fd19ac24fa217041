/*
 * Counts wrong passwords per address and nick pair, and holds a lock end time for each pair that
 * reached the limit. The login asks locked before checking a password, then calls failed or
 * succeeded. Both tables use the text built by key, and forget empties them.
 */
#include "LoginLock.h"

#include "OperatorSink.h"

LoginLock::LoginLock(OperatorSink& sink) : sink_(sink) {}

QString LoginLock::key(const QString& address, const QString& nick)
{
    QString text = address + u'|' + nick;
    // Only the nick part, after the address and "|", is upper-cased, so "ana" and "ANA" from one
    // address give the same key while the address stays as given.
    for (qsizetype i = address.size() + 1; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'a' && c <= u'z')
            text[i] = QChar(c - (u'a' - u'A'));
    }
    return text;
}

bool LoginLock::locked(const QString& address, const QString& nick, const QDateTime& now)
{
    if (lockedUntil_.isEmpty())
        return false;
    const auto found = lockedUntil_.constFind(key(address, nick));
    if (found == lockedUntil_.cend())
        return false;
    if (now.toMSecsSinceEpoch() < *found)
        return true;
    // A lock that has run out is dropped here, at the first lookup after its end.
    lockedUntil_.erase(found);
    return false;
}

void LoginLock::failed(const QString& address, const QString& nick, const QDateTime& now)
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const QString pair = key(address, nick);
    failures_.add(pair, nowMs);
    if (!failures_.full(pair, nowMs))
        return;
    // The pair's failures are cleared once it is locked, so counting starts afresh when the lock
    // ends.
    failures_.forget(pair);
    // Locks that have run out are dropped as the table grows, so a long guessing session from
    // many addresses keeps about the locks that still hold.
    if (lockedUntil_.size() >= dropAt_) {
        lockedUntil_.removeIf([nowMs](const auto& entry) { return entry.value() <= nowMs; });
        // Example: 1024 locks with 700 still running sets the next drop at 1400; with 300 left it
        // stays at 1024.
        dropAt_ = qMax<qsizetype>(1024, lockedUntil_.size() * 2);
    }
    lockedUntil_.insert(pair, nowMs + LockMs);
    sink_.showStatus(QStringLiteral("Senha errada ") + QString::number(MaxFailures) + QStringLiteral(" vezes para ") +
                     nick + QStringLiteral(" vinda de ") + address +
                     QStringLiteral(": esse endereço fica um minuto sem resposta para esse nick."));
}

void LoginLock::forget()
{
    failures_ = RecentEvents(MaxFailures, WindowMs);
    lockedUntil_.clear();
    dropAt_ = 1024;
}

void LoginLock::succeeded(const QString& address, const QString& nick)
{
    // The isEmpty test avoids building the key while no failure is counted.
    if (!failures_.isEmpty())
        failures_.forget(key(address, nick));
}
