#pragma once

#include <QImage>
#include <QString>

namespace make_demo {

// The three decoders the demo exercises: most pictures are JPEG, one category
// is icons and one is uncompressed bitmaps.
enum class PictureFormat { Jpeg, Bitmap, Icon };

QString extensionOf(PictureFormat format);

// Writes the picture and throws GenerationError when the file cannot be written.
// Bitmaps are stored with 24 bits per pixel, icons with Qt's icon writer.
void savePicture(const QImage& picture, const QString& path, PictureFormat format);

// Game.ini names files the way Windows users write them, with backslashes.
QString windowsPath(const QString& relativePath);

} // namespace make_demo
