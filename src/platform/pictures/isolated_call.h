#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::pictures {

struct IsolationLimits {
    int timeoutMilliseconds = 5000;
    // Address space the helper may use in all; not applied in sanitizer
    // builds, whose shadow memory needs far more.
    long long memoryBytes = 1024ll * 1024 * 1024;
    qint64 maxOutputBytes = 64ll * 1024 * 1024;
};

// Runs `program` with `arguments` in a process of its own, `input` on its
// standard input, and returns what it wrote to its standard output. A program
// that crashes, fails, runs out of memory or time, or writes too much gives
// nullopt and `why` says which.
std::optional<QByteArray> runIsolated(const QString& program, const QStringList& arguments, const QByteArray& input,
                                      const IsolationLimits& limits, QString& why);

} // namespace platform::pictures
