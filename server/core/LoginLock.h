#pragma once

#include "RecentEvents.h"

#include <QDateTime>
#include <QHash>
#include <QString>

class OperatorSink;

// Guessing a password: after MaxFailures wrong passwords for one nick from one source address
// within a minute, that address gets no answer for that nick for LockMs, whatever the password.
// Other addresses, and other nicks from the same address, are not affected. The operator is told
// once, when the lock begins. Nicks are compared as the login compares them, "a" to "z" as "A" to
// "Z", so a nick in another case is the same nick here too.
class LoginLock {
public:
    static constexpr int MaxFailures = 5;
    static constexpr qint64 WindowMs = 60 * 1000;
    static constexpr qint64 LockMs = 60 * 1000;

    explicit LoginLock(OperatorSink& sink);

    // Whether address is locked out of nick now. Costs nothing while no lock is held.
    bool locked(const QString& address, const QString& nick, const QDateTime& now);

    // A wrong password for nick from address.
    void failed(const QString& address, const QString& nick, const QDateTime& now);

    // The right password: the failures counted so far for the pair are forgotten.
    void succeeded(const QString& address, const QString& nick);

    // Forgets every failure counted and every lock, as a new lock holds none.
    void forget();

private:
    static QString key(const QString& address, const QString& nick);

    OperatorSink& sink_;
    RecentEvents failures_{MaxFailures, WindowMs};
    QHash<QString, qint64> lockedUntil_;
    qsizetype dropAt_ = 1024;  // the table size at which run-out locks are dropped next
};
