#pragma once

#include <QObject>
#include <QTimer>

class Clock;
class OperatorSink;
class PlayerRegistry;

// Coalesces the registry saves that datagrams ask for (automatic registration, crj, alt, del):
// rewriting the whole file for every one of a flood of registrations would cost more each time.
// The first change arms one save DelayMs later and every change until then goes with it, so at
// most one such save runs per DelayMs and a crash loses at most the last DelayMs of changes. Any
// other save of the registry (the stop paths, the day roll-over, the registry page) writes what is
// pending as well, and the armed save is then dropped.
class RegistrySaveSchedule : public QObject {
    Q_OBJECT
public:
    static constexpr int DelayMs = 250;

    RegistrySaveSchedule(PlayerRegistry& registry, const Clock& clock, OperatorSink& sink, QObject* parent = nullptr);

    // A change that must reach the file: arms the save unless one is armed already.
    void changed();

    // Called for every datagram: runs the armed save once its time has come on the clock, so the
    // save keeps its time also while datagrams leave the timer no turn.
    void saveIfDue();

    bool pending() const { return pending_; }

    // Drops the armed save, if any: what it would have written stays in memory.
    void forgetPending();

private:
    void save();

    PlayerRegistry& registry_;
    const Clock& clock_;
    OperatorSink& sink_;
    QTimer timer_;
    bool pending_ = false;
    qint64 dueMs_ = 0;
};
