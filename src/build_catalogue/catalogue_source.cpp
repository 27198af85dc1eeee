/*
 * Lists the picture and sound files of each category subfolder and derives item names from file
 * names.
 */
#include "catalogue_source.h"

#include "sound_pairing.h"

#include <QDir>
#include <QFileInfo>

namespace build_catalogue {

std::vector<SourceCategory> readSourceFolder(const QString& sourceFolder)
{
    std::vector<SourceCategory> categories;
    const QDir source(sourceFolder);
    for (const QFileInfo& folder : source.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        SourceCategory category {folder.fileName(), {}};
        // Whatever isSoundFile does not accept counts as a picture; the contents are not looked at
        // here.
        for (const QFileInfo& file : QDir(folder.filePath()).entryInfoList(QDir::Files, QDir::Name))
            (isSoundFile(file.fileName()) ? category.soundFiles : category.pictureFiles)
                .push_back(file.absoluteFilePath());
        categories.push_back(std::move(category));
    }
    return categories;
}

QString itemNameFor(const QString& pictureFile)
{
    // Only the last extension goes: "red_car.big.jpg" becomes "red car.big".
    return QFileInfo(pictureFile).completeBaseName().replace(QLatin1Char('_'), QLatin1Char(' '));
}

} // namespace build_catalogue
