/*
 * Tells whether a path named inside a folder ends up outside it once links are followed, and words
 * the warning for that. The comparison is made twice, first on the names as written, then on the
 * resolved paths.
 */
#include "folder_links.h"

#include "checker_text.h"

#include <QDir>
#include <QFileInfo>

namespace check_ini {
namespace {

bool inside(const QString& path, const QString& root)
{
    // The added slash keeps "/game2/a.bmp" from counting as inside "/game".
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

} // namespace

std::optional<QString> linkOutOfFolder(const QString& path, const QString& folder)
{
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString named = QDir::cleanPath(QDir(root).absoluteFilePath(path));
    if (!inside(named, root))
        return std::nullopt;
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    const QFileInfo file(named);
    // A link that leads nowhere still names a place: lstat-like, not exists().
    if (!file.exists() && !file.isSymLink())
        return std::nullopt;
    // Empty when the link's target does not exist; the return below then falls back on what the
    // link names.
    const QString real = file.canonicalFilePath();
    if (!real.isEmpty() && !realRoot.isEmpty() && inside(real, realRoot))
        return std::nullopt;
    return real.isEmpty() ? file.symLinkTarget() : real;
}

QString linkOutOfFolderMessage(const QString& written, const QString& target)
{
    return CheckerText::tr("\"%1\" leads out of the game folder through a link, to %2: a copy of the folder lacks "
                           "it, and the editor leaves it alone; put the file itself into the folder")
        .arg(written, QDir::toNativeSeparators(target));
}

} // namespace check_ini
