/*
 * Opens a path once and takes type, size and content from that one descriptor. Both public
 * functions turn away empty paths, open through Descriptor and let judge() compare the file with
 * the cap; the reading one then fills a buffer until end of file. Failures come back as a FileRead
 * with a problem and a translated reason.
 */
#include "platform/regular_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

FileRead failed(FileRead::Problem problem, const QString& reason)
{
    FileRead read;
    read.problem = problem;
    read.reason = reason;
    return read;
}

// Takes the error number by value, since the translation and string calls here may change errno.
FileRead systemFailure(int error)
{
    FileRead read = error == ENOENT
        ? failed(FileRead::Problem::Missing, FileText::tr("there is no such file"))
        : failed(FileRead::Problem::Unreadable,
                 FileText::tr("it cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
    read.error = error;
    return read;
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024));
}

// What is wrong with the opened file, judged by its own status.
FileRead judge(int descriptor, qint64 largest)
{
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return systemFailure(errno);
    FileRead read;
    if (S_ISDIR(status.st_mode))
        read = failed(FileRead::Problem::NotRegular, FileText::tr("it is a folder, not a file"));
    else if (!S_ISREG(status.st_mode))
        read = failed(FileRead::Problem::NotRegular,
                      FileText::tr("it is not an ordinary file (a device, a pipe or a socket)"));
    else if (status.st_size > largest)
        read = failed(FileRead::Problem::TooLarge,
                      FileText::tr("it is %1 MB, larger than the %2 MB a file may be")
                          .arg(megabytes(status.st_size), megabytes(largest)));
    // Set after the checks because failed() replaces the whole result; refused files carry their
    // mode and size too.
    read.mode = status.st_mode;
    read.size = status.st_size;
    return read;
}

class Descriptor {
public:
    // O_NOCTTY keeps a terminal named by the path from becoming the controlling one, and O_CLOEXEC
    // closes the descriptor in programs the process executes.
    explicit Descriptor(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY))
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

FileRead checkRegularFile(const QString& path, qint64 largest)
{
    // open() stops at a null character, so a path with one inside would open the file named by its
    // first part.
    if (path.isEmpty() || path.contains(QChar::Null))
        return systemFailure(ENOENT);
    const Descriptor file(path);
    if (file.get() < 0)
        return systemFailure(errno);
    return judge(file.get(), largest);
}

FileRead readRegularFile(const QString& path, qint64 largest)
{
    if (path.isEmpty() || path.contains(QChar::Null))
        return systemFailure(ENOENT);
    const Descriptor file(path);
    if (file.get() < 0)
        return systemFailure(errno);
    FileRead read = judge(file.get(), largest);
    if (!read.ok())
        return read;

    // The file may grow while it is read: never past the cap.
    read.bytes.resize(qsizetype(read.size));
    qint64 done = 0;
    while (true) {
        if (done == read.bytes.size()) {
            if (done > largest) {
                FileRead grown = failed(
                    FileRead::Problem::TooLarge,
                    FileText::tr("it grew beyond the %1 MB a file may be while it was read").arg(megabytes(largest)));
                grown.mode = read.mode;
                grown.size = done;
                return grown;
            }
            // A full buffer does not prove the end of the file, so it grows by up to 64 KiB and
            // read() is asked again. With a cap of 100 bytes it stops at 101: the one extra byte
            // shows that the file is too long.
            read.bytes.resize(qsizetype(std::min(largest + 1, done + 65536)));
        }
        const ssize_t got = ::read(file.get(), read.bytes.data() + done, std::size_t(read.bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return systemFailure(errno);
        if (got == 0)
            break;
        done += got;
    }
    // Drops the spare room of the last growth, or the unfilled tail when the file shrank
    // meanwhile.
    read.bytes.resize(qsizetype(done));
    read.size = done;
    return read;
}

} // namespace platform
