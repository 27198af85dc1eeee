/*
 * Turns one source picture into a JPEG by reading it, shrinking it, laying it on white and saving
 * it. Each step that fails returns Qt's error text at once, and an empty text means the target was
 * committed.
 */
#include "picture_conversion.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>

namespace build_catalogue {
namespace {

constexpr int kJpegQuality = 90;

// JPEG has no transparency: transparent parts turn white, as on paper.
QImage flattened(const QImage& picture)
{
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    return opaque;
}

QImage shrunk(const QImage& picture)
{
    // The longer side decides: 2048 x 1000 becomes 1024 x 500, while 800 x 600 is returned as it
    // is.
    if (std::max(picture.width(), picture.height()) <= kLongestSide) return picture;
    return picture.scaled(kLongestSide, kLongestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QString convertToTileJpeg(const QString& sourceFile, const QString& targetFile)
{
    QImageReader reader(sourceFile);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) return reader.errorString();

    // QSaveFile writes to a temporary file until commit(), so a return before that leaves an
    // existing target as it was.
    QSaveFile target(targetFile);
    if (!target.open(QIODevice::WriteOnly)) return target.errorString();
    QImageWriter writer(&target, "jpeg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(flattened(shrunk(picture)))) return writer.errorString();
    if (!target.commit()) return target.errorString();
    return {};
}

} // namespace build_catalogue
