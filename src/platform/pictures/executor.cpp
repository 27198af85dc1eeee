#include "platform/pictures/executor.h"

#include <QThread>
#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

namespace platform::pictures {

namespace {

thread_local bool isWorker = false;

} // namespace

bool Task::runHere()
{
    // Only the first exchange returns false, so run() and giveNothing() can never both happen.
    if (claimed_.exchange(true, std::memory_order_acq_rel))
        return false;
    run();
    return true;
}

bool Task::drop()
{
    if (claimed_.exchange(true, std::memory_order_acq_rel))
        return false;
    giveNothing();
    return true;
}

Executor::Executor(int workers, Priority priority)
{
    for (int i = 0; i < std::max(1, workers); ++i)
        workers_.emplace_back([this, priority] { work(priority); });
}

Executor::~Executor()
{
    std::deque<std::shared_ptr<Task>> left;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        left.swap(queue_);
    }
    changed_.notify_all();
    // Dropping gives each unstarted TaskOf its T{}, which wakes threads waiting for the result.
    for (const std::shared_ptr<Task>& task : left)
        task->drop();
    for (std::thread& worker : workers_)
        worker.join();
}

int Executor::defaultWorkerCount()
{
    // The cores this process may run on (its affinity mask under taskset, a
    // container or a shared machine), not every core of the machine: workers
    // beyond them only take turns with each other and with the interface.
    return std::max(1, QThread::idealThreadCount() - 1);
}

void Executor::post(std::shared_ptr<Task> task, Order order)
{
    {
        std::lock_guard lock(mutex_);
        if (order == Order::First)
            queue_.push_front(std::move(task));
        else
            queue_.push_back(std::move(task));
    }
    // Workers and waitUntilIdle() wait on the same variable, so notify_one could wake the wrong
    // one.
    changed_.notify_all();
}

void Executor::post(const std::vector<std::shared_ptr<Task>>& tasks, Order order)
{
    {
        std::lock_guard lock(mutex_);
        for (const std::shared_ptr<Task>& task : tasks) {
            if (order == Order::First)
                queue_.push_front(task);
            else
                queue_.push_back(task);
        }
    }
    changed_.notify_all();
}

void Executor::waitUntilIdle()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

bool Executor::onWorker()
{
    return isWorker;
}

void Executor::work(Priority priority)
{
    isWorker = true;
    if (priority == Priority::IdleOnly) {
        // The lowest share of a core there is for this thread alone, rather
        // than the idle scheduling class: a thread of that class can starve
        // for seconds on a busy machine, and a game that ends waits for the
        // decode it has begun.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kIdleTimeNice);
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        const std::shared_ptr<Task> task = std::move(queue_.front());
        queue_.pop_front();
        ++running_;
        lock.unlock();
        task->runHere();
        lock.lock();
        --running_;
        changed_.notify_all();
    }
}

} // namespace platform::pictures
