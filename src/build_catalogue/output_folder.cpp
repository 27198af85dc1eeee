/*
 * Decides whether a folder may be written into, without creating or changing anything.
 */
#include "output_folder.h"

#include "builder_text.h"

#include <QDir>
#include <QFileInfo>

namespace build_catalogue {

QString outputFolderRefusal(const QString& folder, bool force)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return {};
    // Checked before `force`, which therefore never lets a plain file pass as the folder.
    if (!info.isDir())
        return BuilderText::tr("%1 exists and is not a folder").arg(folder);
    if (force)
        return {};
    // Hidden and system entries count too, so a folder that merely looks empty is refused.
    if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return BuilderText::tr("the output folder %1 is not empty; choose a new folder or add --force to write "
                               "over its files")
            .arg(folder);
    return {};
}

} // namespace build_catalogue
