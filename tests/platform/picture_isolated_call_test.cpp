// The child process that EMF conversion runs in: whatever happens there, the
// program gets bytes or a reason, never a crash or a hang.
//
// Why it exists, kept here as the fixture's description: a fuzzed copy of the
// libUEMF reference EMF (111 KB) made libemf2svg call FcFini() for a text
// record while Qt still held fontconfig's caches, and fontconfig aborted the
// whole process. Fuzzed EMFs also kept libemf2svg busy for many seconds.
#include "platform/pictures/isolated_call.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

using platform::pictures::IsolationLimits;
using platform::pictures::runIsolated;

// The child's output comes back whole.
TEST(PictureIsolatedCall, ReturnsTheChildsOutput)
{
    QString why;
    const QByteArray big(300 * 1024, 'x'); // larger than a pipe holds at once
    const auto output = runIsolated([&big] { return std::optional<QByteArray>(big); }, IsolationLimits{}, why);
    ASSERT_TRUE(output.has_value()) << why.toStdString();
    EXPECT_EQ(*output, big);
}

struct ChildFault {
    const char* name;
    std::optional<QByteArray> (*work)();
    const char* expectedReason;
};

const ChildFault kChildFaults[] = {
    {"abort", [] () -> std::optional<QByteArray> { std::abort(); }, "crashed the reader (signal 6)"},
    {"segfault", [] () -> std::optional<QByteArray> { ::raise(SIGSEGV); return std::nullopt; },
     "crashed the reader (signal 11)"},
    {"refusal", [] () -> std::optional<QByteArray> { return std::nullopt; }, "could not be read"},
    {"hang", [] () -> std::optional<QByteArray> { for (;;) ::pause(); }, "took too long"},
    {"flood", [] () -> std::optional<QByteArray> { return QByteArray(2 * 1024 * 1024, 'x'); },
     "produced too much data"},
};

// A child that crashes, refuses, hangs or floods gives nullopt and a reason.
TEST(PictureIsolatedCall, ChildFaultsBecomeReasons)
{
    IsolationLimits limits;
    limits.timeoutMilliseconds = 500;
    limits.maxOutputBytes = 1024 * 1024;
    for (const ChildFault& fault : kChildFaults) {
        SCOPED_TRACE(fault.name);
        QString why;
        EXPECT_FALSE(runIsolated(fault.work, limits, why).has_value());
        EXPECT_EQ(why, QLatin1String(fault.expectedReason));
    }
}

// A child that asks for more memory than it is allowed gets none and fails,
// instead of taking the machine's memory.
TEST(PictureIsolatedCall, ChildMemoryIsLimited)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds do not limit the child's address space";
#endif
    IsolationLimits limits;
    limits.memoryBytes = 64ll * 1024 * 1024;
    QString why;
    const auto output = runIsolated(
        [] () -> std::optional<QByteArray> {
            void* block = std::malloc(512ll * 1024 * 1024);
            if (block == nullptr)
                return std::nullopt;
            static_cast<volatile char*>(block)[0] = 1; // keeps the allocation from being optimised away
            std::free(block);
            return QByteArray("allocated");
        },
        limits, why);
    EXPECT_FALSE(output.has_value());
    EXPECT_EQ(why, QStringLiteral("could not be read"));
}
