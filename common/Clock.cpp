/*
 * Caches the zone offset for the local hour the current moment falls in, and asks the zone again
 * only once a moment falls outside that hour.
 */
#include "Clock.h"

namespace {

constexpr qint64 HourMs = 60 * 60 * 1000;

}  // namespace

SystemClock::SystemClock()
    : SystemClock([] { return QDateTime::currentMSecsSinceEpoch(); },
                  [](qint64 epochMs) { return QDateTime::fromMSecsSinceEpoch(epochMs).offsetFromUtc(); })
{
}

SystemClock::SystemClock(EpochMs epochMs, OffsetAt offsetAt)
    : epochMs_(std::move(epochMs)), offsetAt_(std::move(offsetAt))
{
}

QDateTime SystemClock::now() const
{
    const qint64 ms = epochMs_();
    // Both bounds start at 0, so the first call always reads the offset.
    if (ms < validFrom_ || ms >= validUntil_) {
        offsetSeconds_ = offsetAt_(ms);
        // The local hour that ms falls in, in the epoch's milliseconds.
        const qint64 local = ms + offsetSeconds_ * qint64(1000);
        // The double modulo keeps the remainder non-negative before the epoch; e.g. local -1000 ms
        // gives intoHour 3599000.
        const qint64 intoHour = ((local % HourMs) + HourMs) % HourMs;
        validFrom_ = ms - intoHour;
        validUntil_ = validFrom_ + HourMs;
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offsetSeconds_);
}
