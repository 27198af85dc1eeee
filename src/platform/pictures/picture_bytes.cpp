/*
 * Turns the outcome of one bounded read into either the file's bytes or a PictureLoadError that
 * words the reason, and offers the same wording of file types for a path that has not been read.
 */
#include "platform/pictures/picture_bytes.h"

#include "platform/load_error.h"
#include "platform/picture_text.h"
#include "platform/pictures/picture_limits.h"
#include "platform/regular_file.h"

#include <QFile>
#include <sys/stat.h>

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
    // Directories end up here, and a regular file would too, so the mode must already be known not
    // to be one.
    return PictureText::tr("not a file");
}

QString tooLarge(qint64 bytes)
{
    // Whole units of 2^20 bytes, rounded down: 300,000,000 bytes shows as 286 MB.
    return PictureText::tr("file too large: %1 MB, the limit is %2 MB")
        .arg(bytes >> 20)
        .arg(kMaxPictureFileBytes >> 20);
}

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
    FileRead read = readRegularFile(resolved, kMaxPictureFileBytes);
    switch (read.problem) {
    case FileRead::Problem::None:
        return std::move(read.bytes);
    case FileRead::Problem::NotRegular:
        // The mode comes from the read itself, so the message needs no second look at the path.
        throw PictureLoadError(path, notAFileReason(mode_t(read.mode)));
    case FileRead::Problem::TooLarge:
        throw PictureLoadError(path, tooLarge(read.size));
    case FileRead::Problem::Missing:
    case FileRead::Problem::Unreadable:
        // Both leave the switch for the throw below, where the system's error text tells them
        // apart.
        break;
    }
    throw PictureLoadError(path, PictureText::tr("file cannot be read: %1").arg(qt_error_string(read.error)));
}

} // namespace platform::pictures
