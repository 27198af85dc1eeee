/*
 * Runs a tick handler from a supplied clock; running_ holds the clock's id exactly while the timer
 * is enabled.
 */
#include "platform/timer.h"

#include "platform/dispatch.h"

namespace platform {

Timer::Timer(const QString& name, Clock& clock, QObject* parent) : QObject(parent), clock_(clock)
{
    setObjectName(name);
}

Timer::~Timer()
{
    // The clock's callback captures this, so it must be stopped before the object goes.
    setEnabled(false);
}

void Timer::setInterval(int ms)
{
    intervalMs_ = ms;
    // The clock was given the old interval at the start, so only a restart applies the new one.
    if (enabled()) {
        setEnabled(false);
        setEnabled(true);
    }
}

void Timer::setEnabled(bool enable)
{
    if (enable == enabled())
        return;
    if (enable) {
        running_ = clock_.startRepeating(intervalMs_, [this] {
            if (onTick)
                dispatchEvent([this] { onTick(this); });
        });
    } else {
        clock_.stop(*running_);
        running_.reset();
    }
}

} // namespace platform
