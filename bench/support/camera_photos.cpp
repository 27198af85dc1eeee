/*
 * Makes the JPEGs the benchmarks decode: synthetic scenes of colour gradients plus noise, each
 * fixed by its index. A shared writer fills a folder with numbered files and returns their paths
 * in index order, and the camera and phone sets differ just in file prefix and noise span. The
 * builder set is derived from the camera set by decoding it at a smaller size and encoding it
 * again. A file that already exists is kept whatever it holds, so a change to the picture formula
 * or the quality takes effect only in an emptied folder.
 */
#include "support/camera_photos.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cstdio>

namespace bench {

namespace {

// Gradients keep most of the picture smooth as in a real scene; the noise is
// what makes a camera file expensive to decode, so it must be there.
QImage cameraLikePicture(int seed, int noiseSpan)
{
    QImage image(kCameraPhotoSize, QImage::Format_RGB32);
    // Unsigned arithmetic wraps by definition, so a seed gives the same noise on every run.
    quint32 state = quint32(seed) * 2654435761u + 12345u;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            // The top byte is used because the low bits of such a generator repeat after short
            // periods. A span of 16 gives n from -8 to 7, a span of 26 from -13 to 12.
            const int n = int((state >> 24) % unsigned(noiseSpan)) - noiseSpan / 2;
            // The seed shifts the gradient, which wraps at 256: with seed 1, x = 2000 gives 127 +
            // 40 = 167 and x = 3999 gives 254 + 40 - 256 = 38.
            const int r = (x * 255 / image.width() + seed * 40) % 256;
            const int g = (y * 255 / image.height() + seed * 25) % 256;
            const int b = ((x + y) * 255 / (image.width() + image.height()) + seed * 60) % 256;
            row[x] = qRgb(qBound(0, r + n, 255), qBound(0, g + n, 255), qBound(0, b + n, 255));
        }
    }
    return image;
}

QStringList writePhotos(const QString& folder, const QString& prefix, int count, int noiseSpan)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("%1%2.jpg").arg(prefix).arg(i));
        if (!QFileInfo::exists(path)) {
            std::fprintf(stderr, "writing %s %d of %d\n", qPrintable(prefix), i + 1, count);
            // Writing under a temporary name means that a run killed halfway leaves no cut-off
            // file that the next run would take as finished. The format is named because the .part
            // suffix does not tell it.
            QImageWriter writer(path + QStringLiteral(".part"), "jpeg");
            writer.setQuality(90); // Qt's writer subsamples chroma 4:2:0, as cameras do
            if (!writer.write(cameraLikePicture(i, noiseSpan)))
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            QFile::rename(path + QStringLiteral(".part"), path);
        }
        paths << path;
    }
    return paths;
}

} // namespace

QStringList cameraPhotos(const QString& folder, int count)
{
    return writePhotos(folder, QStringLiteral("photo"), count, 16);
}

QStringList phonePhotos(const QString& folder, int count)
{
    // Noisier than the camera photos: a phone's small sensor, and files of
    // the size a phone writes.
    return writePhotos(folder, QStringLiteral("phone"), count, kPhoneNoiseSpan);
}

QStringList builderPhotos(const QString& cameraFolder, const QString& folder, int count)
{
    // The sources are made first if they are absent, so cameras[i] exists for each i below.
    const QStringList cameras = cameraPhotos(cameraFolder, count);
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(i));
        if (!QFileInfo::exists(path)) {
            QImageReader reader(cameras[i]);
            // 4000x3000 fitted into a 1024 square becomes 1024x768.
            reader.setScaledSize(kCameraPhotoSize.scaled(kBuilderLongSide, kBuilderLongSide, Qt::KeepAspectRatio));
            QImageWriter writer(path + QStringLiteral(".part"), "jpeg");
            writer.setQuality(90);
            if (!writer.write(reader.read()))
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            QFile::rename(path + QStringLiteral(".part"), path);
        }
        paths << path;
    }
    return paths;
}

} // namespace bench
