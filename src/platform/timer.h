#pragma once

#include "platform/clock.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// A window timer: an interval (1000 ms unless set), an enabled flag, a tag for
// the owner's state and a tick handler. Enabling a timer that is already
// enabled keeps its running period; only disabling and enabling again starts
// a fresh one.
class Timer : public QObject {
    Q_OBJECT

public:
    Timer(const QString& name, Clock& clock, QObject* parent = nullptr);
    ~Timer() override;

    int interval() const { return intervalMs_; }
    void setInterval(int ms);
    bool enabled() const { return running_.has_value(); }
    void setEnabled(bool enabled);

    int tag = 0;
    std::function<void(Timer*)> onTick;

private:
    Clock& clock_;
    int intervalMs_ = 1000;
    std::optional<Clock::TimerId> running_;
};

} // namespace platform
