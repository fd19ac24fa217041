#include "RegistryCheckpoints.h"

#include "Clock.h"
#include "PlayerRegistry.h"

RegistryCheckpoints::RegistryCheckpoints(PlayerRegistry& registry, const Clock& clock, QObject* parent)
    : QObject(parent), registry_(registry), clock_(clock)
{
    connect(&timer_, &QTimer::timeout, this, &RegistryCheckpoints::check);
    timer_.start(LookMs);
    restart();
}

void RegistryCheckpoints::check()
{
    const qsizetype changes = registry_.changeCount();
    if (changes == 0 || registry_.checkpointRunning())
        return;
    const qint64 now = clock_.now().toMSecsSinceEpoch();
    if (changes < Changes && now - lastMs_ < IntervalMs)
        return;
    // Counted from the attempt: a full disk is tried again an interval later, not at every turn.
    lastMs_ = now;
    registry_.startCheckpoint();
}

void RegistryCheckpoints::restart()
{
    lastMs_ = clock_.now().toMSecsSinceEpoch();
}

#include "moc_RegistryCheckpoints.cpp"
