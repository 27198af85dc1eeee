/*
 * Runs repeating timers under two clocks: one leaves them to Qt's event loop, the other fires them
 * itself inside advance, setting its time to each due moment. Both hand out rising ids, and
 * stopping an unknown id does nothing.
 */
#include "platform/clock.h"

#include <QDateTime>
#include <algorithm>

namespace platform {

std::int64_t QtClock::nowMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

Clock::TimerId QtClock::startRepeating(int intervalMs, Callback callback)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(std::max(intervalMs, 1));
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, std::move(callback));
    timer->start();
    const TimerId id = nextId_++;
    timers_.emplace(id, std::move(timer));
    return id;
}

void QtClock::stop(TimerId id)
{
    // NOTE: the timer may be stopped from inside its own tick; let Qt finish
    // delivering the signal before the object goes away.
    if (auto it = timers_.find(id); it != timers_.end()) {
        it->second->stop();
        // Released first, or erasing the entry would delete the timer at once.
        it->second.release()->deleteLater();
        timers_.erase(it);
    }
}

Clock::TimerId ManualClock::startRepeating(int intervalMs, Callback callback)
{
    const TimerId id = nextId_++;
    const int interval = std::max(intervalMs, 1);
    timers_.emplace(id, Entry {interval, now_ + interval, std::make_shared<Callback>(std::move(callback))});
    return id;
}

void ManualClock::stop(TimerId id)
{
    timers_.erase(id);
}

void ManualClock::advance(std::int64_t ms)
{
    const std::int64_t target = now_ + ms;
    for (;;) {
        auto next = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
            // On a tie the lower id, the timer started first, goes first.
            return a.second.dueMs < b.second.dueMs || (a.second.dueMs == b.second.dueMs && a.first < b.first);
        });
        if (next == timers_.end() || next->second.dueMs > target)
            break;
        now_ = next->second.dueMs;
        // Moved on before the call, since the tick may erase this entry. With an interval of 200
        // started at 0, advance(500) fires at 200 and 400 and leaves 600 as the next due time.
        next->second.dueMs += next->second.intervalMs;
        auto callback = next->second.callback; // the tick may stop or restart its own timer
        (*callback)();
    }
    now_ = target;
}

} // namespace platform
