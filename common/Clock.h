#pragma once

#include <QDateTime>

// The time of day, passed to whatever needs it so that tests can cross midnight and age dates.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
