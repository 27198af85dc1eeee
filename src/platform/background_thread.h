#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// One thread running jobs in the order they came, started with the first job
// and joined when the object goes. Plain standard threads and locks, whose
// hand-overs ThreadSanitizer sees.
class BackgroundThread {
public:
    BackgroundThread() = default;
    BackgroundThread(const BackgroundThread&) = delete;
    BackgroundThread& operator=(const BackgroundThread&) = delete;
    // Runs the jobs still queued, then ends the thread.
    ~BackgroundThread();

    void start(std::function<void()> job);
    // Waits until no job is queued or running.
    void waitUntilDone();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace platform
