#include "platform/pictures/isolated_call.h"

#include "platform/picture_text.h"

#include <QElapsedTimer>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define PG_UNDER_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PG_UNDER_SANITIZER 1
#endif

namespace platform::pictures {

namespace {

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

#ifndef PG_UNDER_SANITIZER
// The address space the process already uses: the program's libraries and
// threads count against the limit too, so the child's allowance is added to it.
long long currentAddressSpaceBytes()
{
    long long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return pages * ::sysconf(_SC_PAGESIZE);
}
#endif

[[noreturn]] void runChild(int outputFd, const std::function<std::optional<QByteArray>()>& work,
                           const IsolationLimits& limits)
{
#ifndef PG_UNDER_SANITIZER
    const rlim_t allowed = rlim_t(currentAddressSpaceBytes() + limits.memoryBytes);
    const rlimit memory{allowed, allowed};
    ::setrlimit(RLIMIT_AS, &memory);
#else
    (void)limits;
#endif
    const std::optional<QByteArray> output = work();
    if (!output || !writeAll(outputFd, output->constData(), output->size()))
        ::_exit(1);
    ::_exit(0);
}

// Reads the child's output until it closes the pipe, the time is up, or
// there is too much. Returns false with `why` set on the last two.
bool readOutput(int fd, const IsolationLimits& limits, QByteArray& output, QString& why)
{
    QElapsedTimer clock;
    clock.start();
    char chunk[65536];
    for (;;) {
        const qint64 left = limits.timeoutMilliseconds - clock.elapsed();
        if (left <= 0) {
            why = PictureText::tr("took too long");
            return false;
        }
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue; // the clock decides
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return true;
        if (output.size() + got > limits.maxOutputBytes) {
            why = PictureText::tr("produced too much data");
            return false;
        }
        output.append(chunk, got);
    }
}

} // namespace

std::optional<QByteArray> runIsolated(const std::function<std::optional<QByteArray>()>& work,
                                      const IsolationLimits& limits, QString& why)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        why = PictureText::tr("could not start a helper process");
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        why = PictureText::tr("could not start a helper process");
        return std::nullopt;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        runChild(pipeFds[1], work, limits);
    }
    ::close(pipeFds[1]);
    QByteArray output;
    const bool complete = readOutput(pipeFds[0], limits, output, why);
    ::close(pipeFds[0]);
    if (!complete)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!complete)
        return std::nullopt;
    if (WIFSIGNALED(status)) {
        why = PictureText::tr("crashed the reader (signal %1)").arg(WTERMSIG(status));
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        why = PictureText::tr("could not be read");
        return std::nullopt;
    }
    return output;
}

} // namespace platform::pictures
