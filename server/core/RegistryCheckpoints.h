#pragma once

#include <QObject>
#include <QTimer>

class Clock;
class PlayerRegistry;

// When cadastro.txt is written whole from the registry, off the game's thread, besides the day
// change, the backup button and the stop: once the journal and the changes gathered reach
// Changes, and IntervalMs after the last checkpoint when anything changed since. The journal thus
// stays short, and so does the replay at a start.
class RegistryCheckpoints : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 IntervalMs = 5 * 60 * 1000;
    static constexpr qsizetype Changes = 4096;
    // How often a server without datagrams looks whether one is due.
    static constexpr int LookMs = 30 * 1000;

    RegistryCheckpoints(PlayerRegistry& registry, const Clock& clock, QObject* parent = nullptr);

    // Starts a checkpoint when one is due.
    void check();

    // The interval counts from now, as after a checkpoint.
    void restart();

private:
    PlayerRegistry& registry_;
    const Clock& clock_;
    QTimer timer_;
    qint64 lastMs_ = 0;
};
