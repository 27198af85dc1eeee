#pragma once

#include <QString>

namespace build_catalogue {

// A tile fills at most a screen; no longer side beyond this is ever shown.
constexpr int kLongestSide = 1024;

// Reads any picture Qt can read (turned upright by its EXIF orientation),
// shrinks it to at most kLongestSide on its long side (never enlarges it) and
// writes it as a JPEG. Returns an empty text on success, otherwise why not.
QString convertToTileJpeg(const QString& sourceFile, const QString& targetFile);

} // namespace build_catalogue
