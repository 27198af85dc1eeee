/*
 * Judges whether a path may be changed inside one game folder, and removes files and makes folders
 * there, while writing goes through a StagedFile that is handed the guard. A path is first made
 * absolute and cleaned as text, which catches "..". The folders above it are then resolved on disk
 * and compared with the resolved game folder, which catches links. Methods answer with a message
 * for the user, and an empty one means success. No verdict is remembered between calls, as the
 * folder's name is the only state.
 */
#include "platform/folder_guard.h"

#include "platform/regular_file.h"
#include "platform/staged_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool inside(const QString& path, const QString& root)
{
    // The added slash keeps neighbours out: with root "/g/Game", "/g/Game/a.ini" passes and
    // "/g/Game2/a.ini" does not. Both paths must be cleaned beforehand, since ".." is not folded
    // here.
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// lstat(): what is at `path` itself, a link not followed. False when nothing is.
bool statusOf(const QString& path, struct stat* status)
{
    return ::lstat(QFile::encodeName(path).constData(), status) == 0;
}

// `target` refused because the folder `link` above it leads to `real`
// (empty when the link leads nowhere).
QString linkOutMessage(const QString& target, const QString& link, const QString& real)
{
    if (real.isEmpty())
        return FolderText::tr("%1 was left alone: %2 is a link that leads out of the game folder.")
            .arg(shown(target), shown(link));
    return FolderText::tr("%1 was left alone: %2 is a link that leads out of the game folder, to %3.")
        .arg(shown(target), shown(link), shown(real));
}

} // namespace

// Cleaned so that inside() can compare by text. Links in the name stay unresolved.
FolderGuard::FolderGuard(const QString& folder) : folder_(QDir::cleanPath(QDir(folder).absolutePath()))
{
}

QString FolderGuard::refusal(const QString& path) const
{
    const QString target = QDir::cleanPath(QDir(folder_).absoluteFilePath(path));
    // inside() accepts the root as well, so the folder itself needs its own test. Under "/g/Game",
    // "a/../../x" has become "/g/x" and stops here.
    if (target == folder_ || !inside(target, folder_))
        return FolderText::tr("%1 was left alone: it lies outside the game folder %2.")
            .arg(shown(target), shown(folder_));
    // The root is resolved too: when the game folder is itself reached through a link, real paths
    // would never match folder_.
    const QString realRoot = QFileInfo(folder_).canonicalFilePath();
    if (realRoot.isEmpty())
        return FolderText::tr("%1 was left alone: the game folder %2 is gone.").arg(shown(target), shown(folder_));

    // The nearest folder above the file that is there (or a link, even one
    // that leads nowhere), followed to where it really is.
    QString above = QFileInfo(target).path();
    struct stat status {};
    // The climb ends at folder_ at the latest, because target lies below it. For "a/b/c.ini" with
    // only "a" present it goes from "a/b" to "a".
    while (above != folder_ && !statusOf(above, &status))
        above = QFileInfo(above).path();
    const QString real = QFileInfo(above).canonicalFilePath();
    if (real.isEmpty() || !inside(real, realRoot))
        return linkOutMessage(target, above, real);
    if (!QFileInfo(real).isDir())
        return FolderText::tr("%1 was left alone: %2 is not a folder.").arg(shown(target), shown(above));

    // The status is that of the link itself, so a link passes wherever it leads. A missing file
    // passes too, and its status is not looked at.
    if (!statusOf(target, &status) || S_ISLNK(status.st_mode) || S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode))
        return FolderText::tr("%1 was left alone: it is a folder.").arg(shown(target));
    return FolderText::tr("%1 was left alone: it is not an ordinary file but a device, a pipe or a socket.")
        .arg(shown(target));
}

QString FolderGuard::writeFile(const QString& path, const QByteArray& bytes) const
{
    StagedFile file(*this, path);
    // A failed write returns before commit() is reached.
    if (QString failure = file.write(bytes); !failure.isEmpty())
        return failure;
    return file.commit();
}

QString FolderGuard::copyFile(const QString& from, const QString& to, qint64 largest) const
{
    // Read in full before the destination is touched, so a source that is unreadable or too large
    // leaves `to` as it was. `from` is not held against the game folder.
    const FileRead read = readRegularFile(from, largest);
    if (!read.ok())
        return FolderText::tr("%1 was not copied: %2.").arg(shown(from), read.reason);
    return writeFile(to, read.bytes);
}

QString FolderGuard::removeFile(const QString& path) const
{
    if (QString refused = refusal(path); !refused.isEmpty())
        return refused;
    // Built just as in refusal(), so the path removed is the one judged. A file already gone
    // counts as removed.
    const QString target = QDir::cleanPath(QDir(folder_).absoluteFilePath(path));
    if (::unlink(QFile::encodeName(target).constData()) != 0 && errno != ENOENT)
        return FolderText::tr("%1 could not be removed: %2.").arg(shown(target), systemReason(errno));
    return {};
}

QString FolderGuard::makeFolder(const QString& path) const
{
    const QString target = QDir::cleanPath(QDir(folder_).absoluteFilePath(path));
    if (!inside(target, folder_))
        return FolderText::tr("%1 was left alone: it lies outside the game folder %2.")
            .arg(shown(target), shown(folder_));
    // The game folder itself is the one the user named: made when missing.
    if (!QFileInfo(folder_).isDir() && !QDir().mkpath(folder_))
        return FolderText::tr("The folder %1 could not be made.").arg(shown(folder_));
    // Resolved only after mkpath(), since a missing folder has no canonical path.
    const QString realRoot = QFileInfo(folder_).canonicalFilePath();
    QString level = folder_;
    const QStringList parts = QDir(folder_).relativeFilePath(target).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Works from the top down, so an existing level is checked before anything is made below it.
    // For "a/b" that is "a" first, then "a/b".
    for (const QString& part : parts) {
        level += QLatin1Char('/') + part;
        struct stat status {};
        if (!statusOf(level, &status)) {
            if (::mkdir(QFile::encodeName(level).constData(), 0777) != 0 && errno != EEXIST)
                return FolderText::tr("The folder %1 could not be made: %2.").arg(shown(level), systemReason(errno));
            continue;
        }
        // A link to a folder inside the game folder is accepted here, and the next levels are made
        // through it.
        const QString real = QFileInfo(level).canonicalFilePath();
        if (realRoot.isEmpty() || real.isEmpty() || !inside(real, realRoot))
            return linkOutMessage(target, level, real);
        if (!QFileInfo(real).isDir())
            return FolderText::tr("%1 was left alone: %2 is not a folder.").arg(shown(target), shown(level));
    }
    return {};
}

} // namespace platform
