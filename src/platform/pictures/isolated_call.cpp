#include "platform/pictures/isolated_call.h"

#include "platform/picture_text.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define PG_UNDER_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PG_UNDER_SANITIZER 1
#endif

namespace platform::pictures {

namespace {

// How often a wait for the program looks whether it is still wanted: a
// frame, so that nothing waiting on it is held longer.
constexpr int kWatchMilliseconds = 16;

bool abandoned(const IsolationLimits& limits)
{
    return limits.abandoned != nullptr && limits.abandoned->load(std::memory_order_relaxed);
}

// Reads the output until the program closes it, the time is up, there is
// too much or it is abandoned. Returns the failure on the last three.
IsolatedFailure readOutput(QProcess& process, const IsolationLimits& limits, QByteArray& output)
{
    const QDeadlineTimer deadline(limits.timeoutMilliseconds);
    for (;;) {
        output += process.readAllStandardOutput();
        if (output.size() > limits.maxOutputBytes)
            return IsolatedFailure::TooMuchOutput;
        if (process.state() == QProcess::NotRunning)
            return IsolatedFailure::None;
        if (abandoned(limits))
            return IsolatedFailure::Abandoned;
        if (deadline.hasExpired())
            return IsolatedFailure::TimedOut;
        // Waits for output or the end, whichever comes first.
        const qint64 wait = std::clamp<qint64>(deadline.remainingTime(), 1, kWatchMilliseconds);
        if (!process.waitForReadyRead(int(wait)))
            process.waitForFinished(0);
    }
}

// Signals that end a program without any fault of its own: someone or
// something (the user, the system running out of memory) stopped it.
bool sentFromOutside(int signal)
{
    return signal == SIGKILL || signal == SIGTERM || signal == SIGHUP || signal == SIGINT || signal == SIGQUIT;
}

QString reasonFor(IsolatedFailure failure, int code)
{
    switch (failure) {
    case IsolatedFailure::NotStarted:
        return PictureText::tr("could not start a helper process");
    case IsolatedFailure::StoppedFromOutside:
        return PictureText::tr("was stopped from outside (signal %1)").arg(code);
    case IsolatedFailure::Crashed:
        return PictureText::tr("crashed the reader (signal %1)").arg(code);
    case IsolatedFailure::TimedOut:
        return PictureText::tr("took too long");
    case IsolatedFailure::TooMuchOutput:
        return PictureText::tr("produced too much data");
    case IsolatedFailure::Abandoned:
        return PictureText::tr("was stopped, the picture is no longer needed");
    case IsolatedFailure::Refused:
    case IsolatedFailure::None:
        break;
    }
    return PictureText::tr("could not be read");
}

std::optional<QByteArray> fail(IsolatedFailure kind, int code, QString& why, IsolatedFailure* failure)
{
    why = reasonFor(kind, code);
    if (failure != nullptr)
        *failure = kind;
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> runIsolated(const QString& program, const QStringList& arguments, const QByteArray& input,
                                      const IsolationLimits& limits, QString& why, IsolatedFailure* failure)
{
    if (failure != nullptr)
        *failure = IsolatedFailure::None;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
#ifndef PG_UNDER_SANITIZER
    const pid_t parent = ::getpid();
    const rlim_t allowed = rlim_t(limits.memoryBytes);
    // Runs in the new process before it starts the program. NOTE: left out
    // of sanitizer builds, whose shadow memory needs far more address space
    // and which cannot follow what a child does before it starts its program.
    process.setChildProcessModifier([=] {
        // Killed by the system when the thread that started it ends, which
        // covers the program being killed or ending mid-drawing; a parent
        // gone before this line leaves it to end itself.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(1);
        const rlimit memory {allowed, allowed};
        ::setrlimit(RLIMIT_AS, &memory);
    });
#endif
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(limits.timeoutMilliseconds))
        return fail(IsolatedFailure::NotStarted, 0, why, failure);
    process.write(input);
    process.closeWriteChannel();

    QByteArray output;
    if (const IsolatedFailure ended = readOutput(process, limits, output); ended != IsolatedFailure::None) {
        process.kill();
        process.waitForFinished(-1);
        return fail(ended, 0, why, failure);
    }
    process.waitForFinished(-1);
    output += process.readAllStandardOutput();
    if (process.exitStatus() == QProcess::CrashExit) {
        const int signal = process.exitCode();
        return fail(sentFromOutside(signal) ? IsolatedFailure::StoppedFromOutside : IsolatedFailure::Crashed, signal,
                    why, failure);
    }
    if (process.exitCode() != 0)
        return fail(IsolatedFailure::Refused, 0, why, failure);
    return output;
}

} // namespace platform::pictures
