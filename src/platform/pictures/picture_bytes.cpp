#include "platform/pictures/picture_bytes.h"

#include "platform/load_error.h"
#include "platform/picture_text.h"
#include "platform/pictures/picture_limits.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::pictures {

namespace {

QString notAFileReason(mode_t mode)
{
    if (S_ISFIFO(mode))
        return PictureText::tr("not a file but a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return PictureText::tr("not a file but a device");
    if (S_ISSOCK(mode))
        return PictureText::tr("not a file but a socket");
    return PictureText::tr("not a file");
}

QString tooLarge(qint64 bytes)
{
    return PictureText::tr("file too large: %1 MB, the limit is %2 MB")
        .arg(bytes >> 20)
        .arg(kMaxPictureFileBytes >> 20);
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QString notAFileReason(const QString& resolved)
{
    struct stat info {};
    if (::stat(QFile::encodeName(resolved).constData(), &info) != 0)
        return PictureText::tr("not a file");
    return notAFileReason(info.st_mode);
}

QByteArray readPictureBytes(const QString& resolved, const QString& path)
{
    // NOTE: O_NONBLOCK keeps the open itself from waiting for the writer of
    // a named pipe; what was opened is looked at before it is read.
    const Descriptor file {::open(QFile::encodeName(resolved).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        throw PictureLoadError(path, PictureText::tr("file cannot be read: %1").arg(qt_error_string(errno)));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        throw PictureLoadError(path, PictureText::tr("file cannot be read: %1").arg(qt_error_string(errno)));
    if (!S_ISREG(info.st_mode))
        throw PictureLoadError(path, notAFileReason(info.st_mode));
    if (info.st_size > kMaxPictureFileBytes)
        throw PictureLoadError(path, tooLarge(info.st_size));

    // Read one byte more than allowed so that a file grown since it was
    // looked at is still refused rather than cut short.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > kMaxPictureFileBytes)
                throw PictureLoadError(path, tooLarge(bytes.size()));
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, kMaxPictureFileBytes + 1));
        }
        const ssize_t got = ::read(file.fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw PictureLoadError(path, PictureText::tr("file cannot be read: %1").arg(qt_error_string(errno)));
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

} // namespace platform::pictures
