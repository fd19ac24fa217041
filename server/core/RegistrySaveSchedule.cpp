#include "RegistrySaveSchedule.h"

#include "Clock.h"
#include "EventError.h"
#include "OperatorSink.h"
#include "PlayerRegistry.h"

RegistrySaveSchedule::RegistrySaveSchedule(PlayerRegistry& registry, const Clock& clock, OperatorSink& sink,
                                           QObject* parent)
    : QObject(parent), registry_(registry), clock_(clock), sink_(sink)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RegistrySaveSchedule::save);
    connect(&registry_, &PlayerRegistry::saved, this, &RegistrySaveSchedule::forgetPending);
}

void RegistrySaveSchedule::changed()
{
    if (pending_)
        return;
    pending_ = true;
    dueMs_ = clock_.now().toMSecsSinceEpoch() + DelayMs;
    timer_.start(DelayMs);
}

void RegistrySaveSchedule::saveIfDue()
{
    if (pending_ && clock_.now().toMSecsSinceEpoch() >= dueMs_)
        save();
}

void RegistrySaveSchedule::save()
{
    if (!pending_)
        return;
    // A save that fails is not tried again by itself: the changes stay in memory and go with the
    // next save that succeeds, as for any other save of the registry.
    forgetPending();
    try {
        registry_.SaveRegistry();
    } catch (const EventError& error) {
        sink_.showError(error.text());
    }
}

void RegistrySaveSchedule::forgetPending()
{
    pending_ = false;
    timer_.stop();
}

#include "moc_RegistrySaveSchedule.cpp"
