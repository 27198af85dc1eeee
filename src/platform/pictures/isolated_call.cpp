/*
 * Runs another program as a child process and collects its standard output under limits of time,
 * memory and size. runIsolated sets up and starts the process, hands it the input, and lets
 * readOutput gather bytes until the program ends or a limit is passed. Only after a normal end
 * does it look at the exit status, so output counts as a result only when the program exits with
 * code 0. On the failing paths `why` is set and the process has ended or never started.
 */
#include "platform/pictures/isolated_call.h"

#include "platform/picture_text.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <sys/resource.h>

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

// Reads the output until the program closes it, the time is up, or there is
// too much. Returns false with `why` set on the last two.
bool readOutput(QProcess& process, const IsolationLimits& limits, QByteArray& output, QString& why)
{
    // One deadline covers the whole loop, so a program that trickles out bytes cannot extend its
    // time. Waiting for the start has its own allowance: with 5000 ms, up to 5 s to start and then
    // 5 s to finish.
    const QDeadlineTimer deadline(limits.timeoutMilliseconds);
    for (;;) {
        output += process.readAllStandardOutput();
        if (output.size() > limits.maxOutputBytes) {
            why = PictureText::tr("produced too much data");
            return false;
        }
        // Tested after the size, so a program that has ended is still refused for too much output,
        // and before the deadline, so one that ended just in time is accepted.
        if (process.state() == QProcess::NotRunning)
            return true;
        if (deadline.hasExpired()) {
            why = PictureText::tr("took too long");
            return false;
        }
        // Waits for output or the end, whichever comes first.
        if (!process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            process.waitForFinished(0);
    }
}

} // namespace

std::optional<QByteArray> runIsolated(const QString& program, const QStringList& arguments, const QByteArray& input,
                                      const IsolationLimits& limits, QString& why)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
#ifndef PG_UNDER_SANITIZER
    // Copied to a plain number here because the modifier runs between fork and exec, where little
    // more than simple system calls is permissible.
    const rlim_t allowed = rlim_t(limits.memoryBytes);
    // Runs in the new process before it starts the program.
    process.setChildProcessModifier([allowed] {
        const rlimit memory {allowed, allowed};
        ::setrlimit(RLIMIT_AS, &memory);
    });
#endif
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(limits.timeoutMilliseconds)) {
        why = PictureText::tr("could not start a helper process");
        return std::nullopt;
    }
    // write() only queues the bytes; they go out while readOutput waits. Closing the channel takes
    // effect once they are sent and gives the program its end of input.
    process.write(input);
    process.closeWriteChannel();

    QByteArray output;
    if (!readOutput(process, limits, output, why)) {
        // kill() only sends the signal; the wait lets the process really end before `process` is
        // destroyed.
        process.kill();
        process.waitForFinished(-1);
        return std::nullopt;
    }
    process.waitForFinished(-1);
    output += process.readAllStandardOutput();
    // Comes before the test of the exit code, which is the program's own answer only after a
    // normal exit.
    if (process.exitStatus() == QProcess::CrashExit) {
        why = PictureText::tr("crashed the reader (signal %1)").arg(process.exitCode());
        return std::nullopt;
    }
    if (process.exitCode() != 0) {
        why = PictureText::tr("could not be read");
        return std::nullopt;
    }
    return output;
}

} // namespace platform::pictures
