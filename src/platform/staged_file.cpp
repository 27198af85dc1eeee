#include "platform/staged_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

StagedFile::StagedFile(const FolderGuard& guard, QString path)
    : guard_(guard), path_(QDir::cleanPath(QDir(guard.folder()).absoluteFilePath(path)))
{
}

StagedFile::~StagedFile()
{
    giveUp();
}

void StagedFile::giveUp()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(QFile::encodeName(temporary_).constData());
    temporary_.clear();
}

QString StagedFile::write(const QByteArray& bytes)
{
    giveUp();
    if (QString refused = guard_.refusal(path_); !refused.isEmpty())
        return refused;
    const QFileInfo place(path_);
    // A name of its own beside the file: made new (never an existing file or
    // a link), with the user's usual permissions.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = place.path() +
            QStringLiteral("/.%1.%2.part")
                .arg(place.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        fd_ = ::open(QFile::encodeName(temporary_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                     0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        return systemReason(error);
    }
    struct stat old {};
    if (::lstat(QFile::encodeName(path_).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd_, old.st_mode & 07777);

    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd_, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            const int error = wrote < 0 ? errno : ENOSPC;
            giveUp();
            return systemReason(error);
        }
        done += wrote;
    }
    // On the disk before it takes the old file's place, so a power cut after
    // the move cannot leave an empty file.
    const int synced = ::fsync(fd_);
    const int syncError = errno;
    const int closed = ::close(fd_);
    const int closeError = errno;
    fd_ = -1;
    if (synced != 0 || closed != 0) {
        giveUp();
        return systemReason(synced != 0 ? syncError : closeError);
    }
    return {};
}

QString StagedFile::commit()
{
    if (temporary_.isEmpty())
        return systemReason(EBADF);
    // Asked again right before the move: the folder may have changed.
    if (QString refused = guard_.refusal(path_); !refused.isEmpty()) {
        giveUp();
        return refused;
    }
    if (std::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(path_).constData()) != 0) {
        const int error = errno;
        giveUp();
        return systemReason(error);
    }
    temporary_.clear();
    return {};
}

} // namespace platform
