#pragma once

#include "build_catalogue/picture_conversion.h"
#include "catalogue.h"

#include <QString>
#include <QStringList>

namespace editor {

struct ImportResult {
    std::vector<CatalogueItem> items; // in the order of the files given
    QStringList createdFiles; // absolute paths of the files written
    QStringList problems; // one sentence per file left out
};

// The extensions a file dialog offers and a drop accepts.
QStringList importableExtensions();

// Stores pictures in `folder`/Pictures/ under ASCII file names made from
// their names: photos and other raster pictures as the catalogue builder
// converts them (upright, made square as `shape` says, at most 1024 pixels,
// JPEG); WMF and EMF, which the game draws itself, copied as they are. Item names are the file names
// without extension, less any character Game.ini cannot hold (`utf8` says
// whether it can hold them all). Blocks: call it off the user interface thread.
ImportResult importPictures(const QStringList& files, const QString& folder, bool utf8,
                            const build_catalogue::TileShape& shape = {build_catalogue::Squaring::Cropped});

// An ASCII file-name stem for a picture name: Cyrillic transliterated, other
// characters dropped; "picture" when nothing is left.
QString asciiStem(const QString& name);

} // namespace editor
