#pragma once

#include "RecentEvents.h"

#include <QDateTime>
#include <QString>

class DayLog;
class OperatorSink;

// Automatic registration registers at most MaxPlayers new players per source address within a
// minute, and at most MaxGamePlayers in all: a datagram's source can be forged, so the limit per
// address alone would let a flood from many addresses fill the registry. Past either limit a
// registering datagram gets no answer (an answer would feed the flood), and the players already
// registered play on. The operator reads the one per address on the status line, at most once a
// minute per address; the day log says at most once a minute that the game's limit was reached.
class RegistrationLimit {
public:
    static constexpr int MaxPlayers = 5;
    static constexpr int MaxGamePlayers = 30;
    static constexpr qint64 WindowMs = 60 * 1000;

    RegistrationLimit(OperatorSink& sink, DayLog& log);

    // Whether address may register one more player now; telling the operator when not.
    bool allows(const QString& address, const QDateTime& now);

    // A player was registered from address.
    void registered(const QString& address, const QDateTime& now);

    // Forgets every registration counted and every refusal told, as a new limit has none.
    void forget();

private:
    OperatorSink& sink_;
    DayLog& log_;
    RecentEvents registered_{MaxPlayers, WindowMs};
    RecentEvents told_{1, WindowMs};
    // The whole game's, under one key.
    RecentEvents gameRegistered_{MaxGamePlayers, WindowMs};
    RecentEvents gameTold_{1, WindowMs};
};
