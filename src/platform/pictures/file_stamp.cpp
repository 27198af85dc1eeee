/*
 * Identifies a file's current version from its metadata and checks read permission, without
 * opening it. The stamp is filled in only when the result is Ok.
 */
#include "platform/pictures/file_stamp.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::pictures {

namespace {

StampResult failure(int error)
{
    // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist either.
    if (error == ENOENT || error == ENOTDIR)
        return StampResult::Missing;
    if (error == EACCES)
        return StampResult::NoReadPermission;
    return StampResult::Unreadable;
}

} // namespace

StampResult stampFile(const QString& path, FileStamp& stamp)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return failure(errno);
    if (!S_ISREG(info.st_mode))
        return StampResult::NotAFile;
    // The effective user's right, as open() checks it.
    if (::faccessat(AT_FDCWD, name.constData(), R_OK, AT_EACCESS) != 0)
        return failure(errno);
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    // Seconds and nanoseconds join in one number: 2 s and 5 ns give 2000000005, so two writes
    // within one second can still differ.
    stamp.modifiedNanoseconds = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.sizeBytes = info.st_size;
    return StampResult::Ok;
}

} // namespace platform::pictures
