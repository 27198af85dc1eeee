/*
 * Turns a picture file into a square or shape-keeping JPEG of limited size, and works out a
 * picture's average colour. Both jobs load the file into memory first and decode from there. The
 * conversion then passes the image through flattening, squaring and shrinking, in that order, and
 * hands the finished JPEG bytes to the folder guard.
 */
#include "picture_conversion.h"

#include "platform/regular_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace build_catalogue {
namespace {

constexpr int kJpegQuality = 90;

// JPEG has no transparency: transparent parts turn white, as on paper.
QImage flattened(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    return opaque;
}

// For a 400x300 picture, Cropped copies the 300x300 square that starts at (50, 0), while Fitted
// draws the whole picture at (0, 50) on a 400x400 square of the padding colour.
QImage squared(const QImage& picture, const TileShape& shape)
{
    const int width = picture.width();
    const int height = picture.height();
    if (shape.squaring == Squaring::Kept || width == height)
        return picture;
    if (shape.squaring == Squaring::Cropped) {
        const int side = std::min(width, height);
        return picture.copy((width - side) / 2, (height - side) / 2, side, side);
    }
    const int side = std::max(width, height);
    QImage square(side, side, QImage::Format_RGB32);
    square.fill(shape.padding);
    QPainter painter(&square);
    painter.drawImage((side - width) / 2, (side - height) / 2, picture);
    return square;
}

QImage shrunk(const QImage& picture)
{
    if (std::max(picture.width(), picture.height()) <= kLongestSide)
        return picture;
    return picture.scaled(kLongestSide, kLongestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The picture's bytes in memory, read only from an ordinary file; the reader
// is told the file's extension, as it is when it opens the file itself.
struct PictureBytes {
    QByteArray bytes;
    // Reads from `bytes` through a pointer, so `bytes` is declared first and outlives it, and must
    // not be replaced while a reader is at work.
    QBuffer buffer;
    QString failure;

    explicit PictureBytes(const QString& file)
    {
        platform::FileRead read = platform::readRegularFile(file, platform::kLargestPhotoBytes);
        failure = read.reason;
        bytes = std::move(read.bytes);
        buffer.setBuffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
    }
};

QByteArray formatHint(const QString& file)
{
    return QFileInfo(file).suffix().toLower().toLatin1();
}

} // namespace

QString convertToTileJpeg(const QString& sourceFile, const platform::FolderGuard& folder, const QString& targetFile,
                          const TileShape& shape)
{
    PictureBytes source(sourceFile);
    if (!source.failure.isEmpty())
        return source.failure;
    QImageReader reader(&source.buffer, formatHint(sourceFile));
    // Must be set before read(), so that the width and height used for squaring are those of the
    // upright picture.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return reader.errorString();

    QByteArray jpeg;
    QBuffer target(&jpeg);
    target.open(QIODevice::WriteOnly);
    QImageWriter writer(&target, "jpeg");
    writer.setQuality(kJpegQuality);
    // Squaring comes before shrinking to keep detail: 2000x1500 is cropped to 1500x1500 and then
    // shrunk to 1024x1024, whereas shrinking first would give 1024x768 and a crop of just 768x768.
    // The JPEG is built in memory, so a failed encoding writes nothing to the folder.
    if (!writer.write(shrunk(squared(flattened(picture), shape))))
        return writer.errorString();
    return folder.writeFile(targetFile, jpeg);
}

QColor averageColour(const QString& pictureFile)
{
    PictureBytes source(pictureFile);
    if (!source.failure.isEmpty())
        return Qt::white;
    // A few pixels are enough for an average: the reader decodes no more.
    QImageReader reader(&source.buffer, formatHint(pictureFile));
    const QSize size = reader.size();
    // 1000x500 is decoded as 64x32. A very thin picture such as 10000x10 would round to 64x0, so
    // each side is held to at least 1. When the size is not known beforehand, the picture is
    // decoded in full.
    if (size.isValid() && (size.width() > 64 || size.height() > 64))
        reader.setScaledSize(size.scaled(64, 64, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage picture = reader.read();
    if (picture.isNull())
        return Qt::white;
    const QImage pixels = flattened(picture);
    // The sums are 64-bit because a picture decoded in full can have millions of pixels, each
    // adding up to 255.
    long long red = 0, green = 0, blue = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    const long long count = 1LL * pixels.width() * pixels.height();
    return QColor(int(red / count), int(green / count), int(blue / count));
}

} // namespace build_catalogue
