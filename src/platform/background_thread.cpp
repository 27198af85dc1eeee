/*
 * Callers queue jobs under one mutex; a single worker takes them out in turn and runs each with
 * the mutex released. One condition variable wakes both the worker and those waiting for it.
 */
#include "platform/background_thread.h"

namespace platform {

BackgroundThread::~BackgroundThread()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundThread::start(std::function<void()> job)
{
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable())
        thread_ = std::thread([this] { work(); });
    changed_.notify_all();
}

void BackgroundThread::waitUntilDone()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void BackgroundThread::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Stopping ends the loop only once the queue is empty.
        if (jobs_.empty())
            return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before unlocking, or waitUntilDone would take the emptied queue for finished work.
        busy_ = true;
        lock.unlock();
        job();
        // The job's captures go on this thread, before it counts as done.
        job = nullptr;
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

} // namespace platform
