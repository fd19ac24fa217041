#pragma once

#include "RecentEvents.h"

#include <QDateTime>
#include <QString>

class OperatorSink;

// Automatic registration registers at most MaxPlayers new players per source address within a
// minute. Past that the address's registering datagrams get no answer (an answer would feed the
// flood), and the operator reads it on the status line, at most once a minute per address.
class RegistrationLimit {
public:
    static constexpr int MaxPlayers = 5;
    static constexpr qint64 WindowMs = 60 * 1000;

    explicit RegistrationLimit(OperatorSink& sink);

    // Whether address may register one more player now; telling the operator when not.
    bool allows(const QString& address, const QDateTime& now);

    // A player was registered from address.
    void registered(const QString& address, const QDateTime& now);

    // Forgets every registration counted and every refusal told, as a new limit has none.
    void forget();

private:
    OperatorSink& sink_;
    RecentEvents registered_{MaxPlayers, WindowMs};
    RecentEvents told_{1, WindowMs};
};
