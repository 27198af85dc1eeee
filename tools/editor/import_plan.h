#pragma once

#include "catalogue.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace editor {

// Pictures to add and where they go: into the category at index `category`
// at `row` (-1 appends), or, when `categoryName` is given, into the category
// of that name, made at the end when there is none.
struct ImportBatch {
    QString categoryName;
    int category = -1;
    int row = -1;
    QStringList files;
    // The category as it was when the pictures were chosen, to find it again
    // if categories move before they are added.
    std::optional<CatalogueCategory> chosen = std::nullopt;
};

// Sorts what was chosen or dropped into batches, the way a folder of photos
// is laid out on a disk: a folder of folders gives one category per folder
// inside it, named after it; a folder of pictures gives a category named
// after the folder. Single files go to `category` at `row`, or, in a game
// without categories, into one named after the folder they lie in. Files
// that are not pictures are left out; folders are followed one level deep.
std::vector<ImportBatch> planImport(const QStringList& paths, int category, int row, bool gameIsEmpty);

// The picture files of a folder (not of its subfolders), sorted by name.
QStringList picturesIn(const QString& folder);

} // namespace editor
