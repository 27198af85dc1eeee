#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::pictures {

// One piece of work that runs once, on whichever thread comes to it first: a
// worker of the executor, or a thread that wants the result and finds the
// work not yet begun, which then does it itself rather than wait.
class Task {
public:
    virtual ~Task() = default;
    // Runs the work here unless another thread has begun it or it was
    // dropped. Returns whether it ran here.
    bool runHere();
    // Makes sure the work never runs, if it has not begun. Returns whether it
    // was dropped by this call.
    bool drop();
    bool begun() const { return claimed_.load(std::memory_order_acquire); }

protected:
    virtual void run() = 0;
    virtual void giveNothing() = 0;

private:
    std::atomic<bool> claimed_ {false};
};

// A task with a result; a dropped one gives `T{}`.
template <typename T> class TaskOf final : public Task {
public:
    explicit TaskOf(std::function<T()> work) : work_(std::move(work)), result_(promise_.get_future().share()) {}

    // The result: the work is done here if it has not begun, else waited for.
    // Rethrows what the work threw.
    T get()
    {
        runHere();
        return result_.get();
    }
    void wait() const { result_.wait(); }
    bool ready() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

protected:
    void run() override
    {
        try {
            promise_.set_value(work_());
        } catch (...) {
            promise_.set_exception(std::current_exception());
        }
        work_ = nullptr;
    }
    void giveNothing() override
    {
        promise_.set_value(T {});
        work_ = nullptr;
    }

private:
    std::function<T()> work_;
    std::promise<T> promise_;
    std::shared_future<T> result_;
};

// The program's one set of worker threads for pictures: by default one fewer
// than the cores the process may run on, at least one, so a core stays with
// the user interface thread. Workers take
// the newest task queued with `Order::First`, else the oldest; tasks run
// until done, never cut short.
class Executor {
public:
    enum class Order { First, Last };
    // Threads that run only while a core would otherwise be idle: for work
    // nobody waits on, which must never take a core from the interface.
    enum class Priority { Normal, IdleOnly };
    // The niceness of an idle-time thread.
    static constexpr int kIdleTimeNice = 19;

    explicit Executor(int workers = defaultWorkerCount(), Priority priority = Priority::Normal);
    // Drops the tasks not begun and waits for those running.
    ~Executor();
    Executor(const Executor&) = delete;
    Executor& operator=(const Executor&) = delete;

    static int defaultWorkerCount();
    int workerCount() const { return int(workers_.size()); }

    template <typename T> std::shared_ptr<TaskOf<T>> submit(std::function<T()> work, Order order = Order::Last)
    {
        auto task = std::make_shared<TaskOf<T>>(std::move(work));
        post(task, order);
        return task;
    }
    void post(std::shared_ptr<Task> task, Order order = Order::Last);
    // Queues the tasks at once, as if posted one by one: with Order::First
    // the last of them is taken first.
    void post(const std::vector<std::shared_ptr<Task>>& tasks, Order order);

    // Waits until no task is queued or running; for tests, benchmarks and
    // the end of a window.
    void waitUntilIdle();
    // True on the executor's own threads.
    static bool onWorker();

private:
    void work(Priority priority);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Task>> queue_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace platform::pictures
