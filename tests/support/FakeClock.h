#pragma once

#include "Clock.h"

// A clock that shows whatever time the test sets: 10/03/2024 12:00:00 until then.
class FakeClock final : public Clock {
public:
    QDateTime time{QDate(2024, 3, 10), QTime(12, 0, 0)};
    QDateTime now() const override { return time; }
};
