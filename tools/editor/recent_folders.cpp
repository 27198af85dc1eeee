/*
 * Keeps one list of folders in QSettings and reads it afresh on each call, so separate objects
 * share it; folders and missing split it by whether the directory exists now.
 */
#include "recent_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace editor {
namespace {

const QString kKey = QStringLiteral("recentFolders");

} // namespace

QStringList RecentFolders::folders() const
{
    QStringList existing;
    for (const QString& folder : QSettings().value(kKey).toStringList()) {
        if (QFileInfo(folder).isDir())
            existing << folder;
    }
    return existing;
}

QStringList RecentFolders::missing() const
{
    QStringList gone;
    for (const QString& folder : QSettings().value(kKey).toStringList()) {
        if (!QFileInfo(folder).isDir())
            gone << folder;
    }
    return gone;
}

void RecentFolders::add(const QString& folder)
{
    const QString path = QDir(folder).absolutePath();
    QStringList list = QSettings().value(kKey).toStringList();
    // Removing the path first moves a reopened folder to the front instead of listing it twice.
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > kKept)
        list.removeLast();
    QSettings().setValue(kKey, list);
}

} // namespace editor
