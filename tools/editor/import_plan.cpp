/*
 * Turns a mixed list of file and folder paths into import batches by reading the disk, without
 * changing anything there. Loose pictures gather in one batch, while folders are expanded through
 * picturesIn, so both are held to the same extension test. Batches follow the order of the paths,
 * except that the loose one goes first.
 */
#include "import_plan.h"

#include "picture_import.h"

#include <QDir>
#include <QFileInfo>

namespace editor {

QStringList picturesIn(const QString& folder)
{
    const QStringList extensions = importableExtensions();
    QStringList files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        if (extensions.contains(file.suffix().toLower()))
            files << file.absoluteFilePath();
    }
    return files;
}

std::vector<ImportBatch> planImport(const QStringList& paths, int category, int row, bool gameIsEmpty)
{
    std::vector<ImportBatch> batches;
    const QStringList extensions = importableExtensions();
    ImportBatch loose {{}, category, row, {}};
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isFile()) {
            if (!extensions.contains(info.suffix().toLower()))
                continue;
            // The first loose picture settles the name: with pictures from folders a and then b,
            // both go into a.
            if (gameIsEmpty && loose.categoryName.isEmpty())
                loose.categoryName = info.absoluteDir().dirName();
            loose.files << info.absoluteFilePath();
            continue;
        }
        if (!info.isDir())
            continue;
        // A folder with pictures and subfolders gives its own batch before theirs; one without
        // pictures gives none.
        if (const QStringList own = picturesIn(path); !own.isEmpty())
            batches.push_back({QDir(path).dirName(), -1, -1, own});
        const QDir folder(path);
        for (const QFileInfo& inner : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (const QStringList files = picturesIn(inner.filePath()); !files.isEmpty())
                batches.push_back({inner.fileName(), -1, -1, files});
        }
    }
    if (!loose.files.isEmpty())
        batches.insert(batches.begin(), loose);
    return batches;
}

} // namespace editor
