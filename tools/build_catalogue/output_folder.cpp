/*
 * Decides whether a build may write into a folder, returning an empty text for yes and the reason
 * otherwise.
 */
#include "output_folder.h"

#include <QDir>
#include <QFileInfo>

namespace build_catalogue {

QString outputFolderRefusal(const QString& folder, bool force)
{
    const QFileInfo info(folder);
    if (!info.exists()) return {};
    // Tested before force, which therefore never lets a plain file pass as the folder.
    if (!info.isDir()) return QStringLiteral("%1 exists and is not a folder").arg(folder);
    if (force) return {};
    if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return QStringLiteral("the output folder %1 is not empty; choose a new folder or add --force to write over "
                              "its files")
            .arg(folder);
    return {};
}

} // namespace build_catalogue
