/*
 * Turns a path written with Windows habits into one that exists on a case-sensitive disk. The path
 * is first made absolute and clean, then walked from the root one component at a time, and a
 * folder is listed only where the exact spelling fails. Listings live in one process-wide cache
 * behind a mutex and are checked against the folder's current stat data at each use.
 */
#include "platform/path_lookup.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <map>
#include <mutex>
#include <sys/stat.h>

namespace platform {
namespace {

std::optional<struct stat> statOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}

qint64 modifiedNanoseconds(const struct stat& info)
{
    return qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

// Sorted names of the entries of folders, read again when a folder's
// modification time says an entry was added, removed or renamed.
class FolderListings {
public:
    QStringList namesIn(const QString& folder, const struct stat& info)
    {
        const qint64 stamp = modifiedNanoseconds(info);
        // Held through the disk read as well, so threads that want the same unchanged folder list
        // it once.
        std::lock_guard lock(mutex_);
        auto known = listings_.find(folder);
        // The inode tells apart another folder put under the same path with an equal time.
        if (known != listings_.end() && known->second.stamp == stamp && known->second.inode == info.st_ino)
            return known->second.names;
        QStringList names = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        // Sorting makes the choice between names that differ only in case independent of the order
        // the file system returns.
        std::sort(names.begin(), names.end());
        // Checked before the insert, so the map holds at most 4097 listings. Callers have their
        // own copies of the names, which the clear leaves intact.
        if (listings_.size() > kMaxFolders)
            listings_.clear();
        listings_[folder] = Listing {stamp, info.st_ino, names};
        return names;
    }

private:
    static constexpr std::size_t kMaxFolders = 4096;
    struct Listing {
        qint64 stamp = 0;
        ino_t inode = 0;
        QStringList names;
    };
    std::mutex mutex_;
    std::map<QString, Listing> listings_;
};

FolderListings& folderListings()
{
    static FolderListings listings;
    return listings;
}

} // namespace

QString absolutePicturePath(const QString& written, const QString& baseFolder)
{
    QString path = written;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir(baseFolder).absoluteFilePath(path));
}

std::optional<CaseMatch> findIgnoringCase(const QString& absolutePath)
{
    if (!absolutePath.startsWith(QLatin1Char('/')))
        return std::nullopt;
    const QStringList components = absolutePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    CaseMatch match {QString(), false};
    // With "/data/Pics/Cat.bmp" on disk, "/data/PICS/cat.bmp" matches "data" exactly, then finds
    // "Pics" and "Cat.bmp" through the listings.
    for (const QString& component : components) {
        const QString exact = match.path + QLatin1Char('/') + component;
        if (statOf(exact)) {
            match.path = exact;
            continue;
        }
        const QString folder = match.path.isEmpty() ? QStringLiteral("/") : match.path;
        const std::optional<struct stat> folderInfo = statOf(folder);
        if (!folderInfo || !S_ISDIR(folderInfo->st_mode))
            return std::nullopt;
        const QStringList names = folderListings().namesIn(folder, *folderInfo);
        QString found;
        int matches = 0;
        for (const QString& name : names) {
            // The count goes up only for a matching name, so the first match is kept while later
            // ones still show the ambiguity.
            if (name.compare(component, Qt::CaseInsensitive) == 0 && matches++ == 0)
                found = name;
        }
        if (matches == 0)
            return std::nullopt;
        match.ambiguous = match.ambiguous || matches > 1;
        // The walk never goes back: if the folder taken here lacks the next component, its
        // siblings that differ in case are not tried.
        match.path += QLatin1Char('/') + found;
    }
    return match;
}

QString fileInFolder(const QString& folder, const QString& fileName)
{
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(fileName));
    if (statOf(path))
        return path;
    const std::optional<CaseMatch> match = findIgnoringCase(path);
    return match ? match->path : path;
}

std::optional<QString> partBeforeNul(const QString& written)
{
    const qsizetype nul = written.indexOf(QChar(u'\0'));
    if (nul < 0)
        return std::nullopt;
    return written.left(nul);
}

QString withNulShown(const QString& written)
{
    return QString(written).replace(QChar(u'\0'), QLatin1String("<NUL>"));
}

bool namesWindowsDrive(const QString& written)
{
    // Leading blanks are allowed and no separator is needed, so "c:cat.bmp" counts too.
    static const QRegularExpression drive(QStringLiteral("^\\s*[A-Za-z]:"));
    return drive.match(written).hasMatch();
}

} // namespace platform
