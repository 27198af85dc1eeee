#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform {

// Where time comes from. The program runs on Qt's event loop; tests use a
// manual clock and say "advance 500 ms" instead of waiting.
class Clock {
public:
    using Callback = std::function<void()>;
    using TimerId = int;

    virtual ~Clock() = default;

    // Milliseconds since some fixed start; also the seed of the random generator.
    virtual std::int64_t nowMs() const = 0;
    // Calls `callback` every `intervalMs` until stopped.
    virtual TimerId startRepeating(int intervalMs, Callback callback) = 0;
    virtual void stop(TimerId id) = 0;
};

class QtClock final : public Clock {
public:
    std::int64_t nowMs() const override;
    TimerId startRepeating(int intervalMs, Callback callback) override;
    void stop(TimerId id) override;

private:
    std::map<TimerId, std::unique_ptr<QTimer>> timers_;
    TimerId nextId_ = 1;
};

// A clock that moves only when told to. Timers due within an advance fire in
// the order of their due time, each as often as it falls due.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startMs = 0) : now_(startMs) {}

    std::int64_t nowMs() const override { return now_; }
    TimerId startRepeating(int intervalMs, Callback callback) override;
    void stop(TimerId id) override;

    void advance(std::int64_t ms);
    int runningTimers() const { return static_cast<int>(timers_.size()); }

private:
    struct Entry {
        int intervalMs;
        std::int64_t dueMs;
        std::shared_ptr<Callback> callback;
    };
    std::map<TimerId, Entry> timers_;
    TimerId nextId_ = 1;
    std::int64_t now_;
};

} // namespace platform
