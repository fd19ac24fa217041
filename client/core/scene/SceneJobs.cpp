#include "SceneJobs.h"

#include "EventGuard.h"

SceneJobs::SceneJobs(EventGuard& guard, Busy downloading, QObject* parent)
    : QObject(parent), guard_(guard), downloading_(std::move(downloading))
{
    retry_.setSingleShot(true);
    retry_.setInterval(RetryMilliseconds);
    connect(&retry_, &QTimer::timeout, this, &SceneJobs::runWaiting);
}

void SceneJobs::ask(Job job)
{
    if (int(waiting_.size()) == MaxWaiting)
        waiting_.pop_front();
    waiting_.push_back(std::move(job));
    runWaiting();
}

void SceneJobs::runWaiting()
{
    // A job asked for inside a running job's wait is taken up by that job's loop when it ends.
    if (running_)
        return;
    while (!waiting_.empty()) {
        if (downloading_()) {
            // Someone else's download: look again once its wait has had time to end.
            retry_.start();
            return;
        }
        const Job job = std::move(waiting_.front());
        waiting_.pop_front();
        running_ = true;
        guard_.run(job);
        running_ = false;
    }
}

#include "moc_SceneJobs.cpp"
