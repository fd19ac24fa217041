#pragma once

#include <QDateTime>

#include <functional>

// The time of day, passed to whatever needs it so that tests can cross midnight and age dates.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The computer's local time. The zone's offset is read once and kept until the local hour changes
// (a day also begins with a new hour), so that taking the time costs no look at the zone file: a
// summer-time change, which falls on a whole hour, is seen at once. The times it answers carry
// that offset.
class SystemClock final : public Clock {
public:
    // Milliseconds since the epoch, and the zone's offset from UTC in seconds at such a moment.
    using EpochMs = std::function<qint64()>;
    using OffsetAt = std::function<int(qint64 epochMs)>;

    SystemClock();
    // Tests stand in for the computer's clock and zone.
    SystemClock(EpochMs epochMs, OffsetAt offsetAt);

    QDateTime now() const override;

private:
    EpochMs epochMs_;
    OffsetAt offsetAt_;
    // The offset holds for [validFrom_, validUntil_), in milliseconds since the epoch.
    mutable qint64 validFrom_ = 0;
    mutable qint64 validUntil_ = 0;
    mutable int offsetSeconds_ = 0;
};
