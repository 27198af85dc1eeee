#include "platform/pictures/file_stamp.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace platform::pictures {

StampResult stampFile(const QString& path, FileStamp& stamp)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? StampResult::Missing : StampResult::Unreadable;
    if (!S_ISREG(info.st_mode))
        return StampResult::NotAFile;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.modifiedNanoseconds = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.sizeBytes = info.st_size;
    return StampResult::Ok;
}

} // namespace platform::pictures
