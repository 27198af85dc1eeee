#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

namespace platform::pictures {

struct IsolationLimits {
    int timeoutMilliseconds = 5000;
    // When set, the program is stopped as soon as this turns true (its
    // answer is no longer wanted), at most a frame's time later.
    const std::atomic<bool>* abandoned = nullptr;
    // Address space the helper may use in all; not applied in sanitizer
    // builds, whose shadow memory needs far more.
    long long memoryBytes = 1024ll * 1024 * 1024;
    qint64 maxOutputBytes = 64ll * 1024 * 1024;
};

// How a program run in isolation ended without an answer.
enum class IsolatedFailure {
    None,
    NotStarted, // missing, not executable, or refused by the system
    StoppedFromOutside, // ended by a signal no fault of its own sends (SIGKILL, SIGTERM...)
    Crashed, // ended by a fault (segmentation fault, abort...)
    Refused, // exited with a failure status
    TimedOut,
    TooMuchOutput,
    Abandoned, // stopped because its answer was no longer wanted
};

// Runs `program` with `arguments` in a process of its own, `input` on its
// standard input, and returns what it wrote to its standard output. A program
// that crashes, fails, runs out of memory or time, or writes too much gives
// nullopt, `why` says which and `failure`, when given, tells them apart. The
// program is killed when its time is up, when it is abandoned, and by the
// system when the thread that started it ends, so it never outlives its use.
std::optional<QByteArray> runIsolated(const QString& program, const QStringList& arguments, const QByteArray& input,
                                      const IsolationLimits& limits, QString& why, IsolatedFailure* failure = nullptr);

} // namespace platform::pictures
