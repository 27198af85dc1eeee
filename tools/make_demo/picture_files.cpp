/*
 * Maps each picture format to a file extension and writes images in that format. The extension
 * doubles as the format name given to Qt's writer, so a file's ending matches its contents when
 * the caller builds the path with extensionOf.
 */
#include "picture_files.h"

#include "generation_error.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace make_demo {

QString extensionOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg:
        return QStringLiteral("jpg");
    case PictureFormat::Bitmap:
        return QStringLiteral("bmp");
    case PictureFormat::Icon:
        return QStringLiteral("ico");
    }
    return {};
}

void savePicture(const QImage& picture, const QString& path, PictureFormat format)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw GenerationError(QStringLiteral("cannot create the folder of %1").arg(path));

    QImageWriter writer(path, extensionOf(format).toLatin1());
    QImage stored = picture;
    switch (format) {
    case PictureFormat::Jpeg:
        writer.setQuality(90);
        // JPEG stores no alpha, so the picture is converted to an opaque layout first.
        stored = picture.convertToFormat(QImage::Format_RGB32);
        break;
    case PictureFormat::Bitmap:
        // Qt writes 24-bit pixels only for images without an alpha channel.
        stored = picture.convertToFormat(QImage::Format_RGB888);
        break;
    case PictureFormat::Icon:
        // Unlike the other two formats, icons keep their alpha channel.
        stored = picture.convertToFormat(QImage::Format_ARGB32);
        break;
    }
    if (!writer.write(stored))
        throw GenerationError(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
}

QString windowsPath(const QString& relativePath)
{
    // replace() changes the string in place, so it works on a copy.
    QString path = relativePath;
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace make_demo
