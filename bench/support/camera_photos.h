#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace bench {

// The size of the photos a parent copies from a camera into the catalogue.
inline const QSize kCameraPhotoSize(4000, 3000);

// Writes `count` different camera-like JPEGs (smooth colour fields with sensor
// noise, quality 90, chroma 4:2:0) into `folder`, keeping any already there
// from an earlier run, and returns their paths.
QStringList cameraPhotos(const QString& folder, int count);

// The longest side of the pictures the catalogue builder and the editor write.
inline constexpr int kBuilderLongSide = 1024;

// The first `count` camera photos of `cameraFolder` as the catalogue builder
// leaves them (at most 1024 pixels, JPEG quality 90), written into `folder`
// unless there already; returns their paths.
QStringList builderPhotos(const QString& cameraFolder, const QString& folder, int count);

} // namespace bench
