// The helper process that metafiles are drawn in: whatever happens there, the
// program gets bytes or a reason, never a crash or a hang.
//
// Why it exists, kept here as the fixture's description: a fuzzed copy of the
// libUEMF reference EMF (111 KB) made libemf2svg call FcFini() for a text
// record while Qt still held fontconfig's caches, and fontconfig aborted the
// whole process. Fuzzed EMFs also kept libemf2svg busy for many seconds.
#include "platform/load_error.h"
#include "platform/pictures/isolated_call.h"
#include "platform/pictures/metafile_helper.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using platform::pictures::IsolationLimits;
using platform::pictures::runIsolated;

namespace {

std::optional<QByteArray> runShell(const QString& script, const QByteArray& input, const IsolationLimits& limits,
                                   QString& why, platform::pictures::IsolatedFailure* failure = nullptr)
{
    return runIsolated(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, input, limits, why, failure);
}

} // namespace

// The helper's output comes back whole, its input given whole.
TEST(PictureIsolatedCall, ReturnsTheHelpersOutput)
{
    QString why;
    const QByteArray big(300 * 1024, 'x'); // larger than a pipe holds at once
    const auto output = runShell(QStringLiteral("cat"), big, IsolationLimits {}, why);
    ASSERT_TRUE(output.has_value()) << why.toStdString();
    EXPECT_EQ(*output, big);
}

// A helper that crashes, refuses, hangs, floods or is missing gives nullopt
// and a reason.
TEST(PictureIsolatedCall, HelperFaultsBecomeReasons)
{
    struct Fault {
        const char* name;
        const char* script;
        const char* expectedReason;
    };
    const Fault faults[] = {
        {"abort", "kill -ABRT $$", "crashed the reader (signal 6)"},
        {"segfault", "kill -SEGV $$", "crashed the reader (signal 11)"},
        {"refusal", "exit 1", "could not be read"},
        {"hang", "exec sleep 60", "took too long"},
        {"flood", "exec head -c 2097152 /dev/zero", "produced too much data"},
        {"killed from outside", "kill -KILL $$", "was stopped from outside (signal 9)"},
        {"terminated from outside", "kill -TERM $$", "was stopped from outside (signal 15)"},
    };
    IsolationLimits limits;
    limits.timeoutMilliseconds = 500;
    limits.maxOutputBytes = 1024 * 1024;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        QString why;
        EXPECT_FALSE(runShell(QString::fromLatin1(fault.script), {}, limits, why).has_value());
        EXPECT_EQ(why, QLatin1String(fault.expectedReason));
    }
    QString why;
    EXPECT_FALSE(runIsolated(QStringLiteral("/nonexistent/helper"), {}, {}, limits, why).has_value());
    EXPECT_EQ(why, QStringLiteral("could not start a helper process"));
}

// A helper whose answer is no longer wanted is stopped within a frame or
// so, not waited for until its time is up.
TEST(PictureIsolatedCall, AbandonedHelperIsStoppedAtOnce)
{
    std::atomic<bool> abandoned {false};
    IsolationLimits limits;
    limits.timeoutMilliseconds = 60000;
    limits.abandoned = &abandoned;
    QString why;
    platform::pictures::IsolatedFailure failure {};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        abandoned = true;
    });
    EXPECT_FALSE(runShell(QStringLiteral("exec sleep 60"), {}, limits, why, &failure).has_value());
    stopper.join();
    // Waited for until its time was up, it would have "taken too long".
    EXPECT_EQ(failure, platform::pictures::IsolatedFailure::Abandoned) << why.toStdString();
}

// A helper that asks for more memory than it is allowed gets none and fails,
// instead of taking the machine's memory.
TEST(PictureIsolatedCall, HelperMemoryIsLimited)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "sanitizer builds do not limit the helper's address space";
#endif
    IsolationLimits limits;
    limits.memoryBytes = 64ll * 1024 * 1024;
    QString why;
    // The shell keeps the 128 MB it reads in memory; it fails or crashes.
    const auto output =
        runShell(QStringLiteral("x=$(head -c 134217728 /dev/zero | tr '\\0' x) && echo allocated"), {}, limits, why);
    EXPECT_FALSE(output.has_value());
    EXPECT_TRUE(why == QStringLiteral("could not be read") || why.startsWith(QStringLiteral("crashed the reader")))
        << why.toStdString();
}

// The metafile helper is found where the build put it.
TEST(PictureIsolatedCall, MetafileHelperIsFound)
{
    EXPECT_TRUE(QFileInfo(platform::pictures::metafileHelperPath()).isExecutable())
        << platform::pictures::metafileHelperPath().toStdString();
}
