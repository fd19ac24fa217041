#pragma once

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

class EventGuard;

// The scene's jobs (a position or a screen to show), one at a time. A job can wait for downloads,
// and events keep flowing meanwhile: a job asked for while another runs, or while any game-file
// download waits, waits too, so its pictures are never refused as busy. Waiting jobs run in the
// order they were asked for, at most MaxWaiting of them (one more drops the oldest). Each job runs
// inside the event guard: one that ends with an error still ends, and the next one runs.
class SceneJobs : public QObject {
    Q_OBJECT
public:
    using Job = std::function<void()>;
    using Busy = std::function<bool()>;
    static constexpr int MaxWaiting = 16;
    // How often a job waiting for someone else's download looks again.
    static constexpr int RetryMilliseconds = 10;

    // downloading: true while a game-file download waits.
    SceneJobs(EventGuard& guard, Busy downloading, QObject* parent = nullptr);

    // Runs the job now when nothing holds it back, else queues it.
    void ask(Job job);

    bool running() const { return running_; }
    int waiting() const { return int(waiting_.size()); }

private:
    void runWaiting();

    EventGuard& guard_;
    Busy downloading_;
    std::deque<Job> waiting_;
    bool running_ = false;
    QTimer retry_;
};
