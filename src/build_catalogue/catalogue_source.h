#pragma once

#include <QString>
#include <vector>

namespace build_catalogue {

struct SourceCategory {
    QString folderName;
    std::vector<QString> pictureFiles; // absolute paths, sorted by file name
    std::vector<QString> soundFiles; // the recordings among the files (see sound_pairing.h)
};

// The categories of a source folder: one per subfolder, sorted by folder name,
// each with its files sorted by name. Hidden entries are left out, and so are
// files lying directly in the source folder, which belong to no category.
std::vector<SourceCategory> readSourceFolder(const QString& sourceFolder);

// The item name the game shows for a picture file: the file name without its
// extension, with underscores as spaces.
QString itemNameFor(const QString& pictureFile);

} // namespace build_catalogue
