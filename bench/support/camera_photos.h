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

} // namespace bench
