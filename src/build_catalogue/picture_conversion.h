#pragma once

#include "platform/folder_guard.h"

#include <QColor>
#include <QString>

namespace build_catalogue {

// A tile fills at most a screen; no longer side beyond this is ever shown.
constexpr int kLongestSide = 1024;

// The game stretches every catalogue picture over a square tile, so a
// picture that is not square is made square before it is stored, rather
// than shown squeezed.
enum class Squaring {
    Kept, // the shape stays as it is (skin pictures)
    Cropped, // the middle square is kept and the longer sides are cut
    Fitted, // the whole picture is kept and the short sides are padded
};

struct TileShape {
    Squaring squaring = Squaring::Kept;
    QColor padding = Qt::white; // for Squaring::Fitted
};

// Reads any picture Qt can read (turned upright by its EXIF orientation),
// makes it square as `shape` says, shrinks it to at most kLongestSide on its
// long side (never enlarges it) and writes it as a JPEG through the game
// folder's guard. Only an ordinary file is read (a pipe or a device is
// refused, never waited for). Returns an empty text on success, otherwise
// why not.
QString convertToTileJpeg(const QString& sourceFile, const platform::FolderGuard& folder, const QString& targetFile,
                          const TileShape& shape = {});

// The average colour of a picture, with which a fitted picture is padded so
// that the padding blends with the skin's background; white when the file
// cannot be read or is not an ordinary file.
QColor averageColour(const QString& pictureFile);

} // namespace build_catalogue
