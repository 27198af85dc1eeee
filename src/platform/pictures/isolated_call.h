#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace platform::pictures {

struct IsolationLimits {
    int timeoutMilliseconds = 5000;
    // Address space the child may add to what the process already uses;
    // ignored in sanitizer builds, whose shadow memory needs far more.
    long long memoryBytes = 1024ll * 1024 * 1024;
    qint64 maxOutputBytes = 64ll * 1024 * 1024;
};

// Runs `work` in a forked child process and returns the bytes it produced.
// A child that crashes, runs out of memory or time, or produces too much
// gives nullopt and `why` says which. The work must only call C libraries:
// the child shares nothing back but its output.
std::optional<QByteArray> runIsolated(const std::function<std::optional<QByteArray>()>& work,
                                      const IsolationLimits& limits, QString& why);

} // namespace platform::pictures
