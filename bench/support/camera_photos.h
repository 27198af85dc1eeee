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

// Writes `count` different JPEGs as a phone leaves them: 4000x3000, noisier
// than cameraPhotos' and about 3.6 MB each, named phone<N>.jpg, keeping any
// already in `folder`; returns their paths.
QStringList phonePhotos(const QString& folder, int count);
inline constexpr int kPhoneNoiseSpan = 26;

// The longest side of the pictures the catalogue builder and the editor write.
inline constexpr int kBuilderLongSide = 1024;

// The first `count` camera photos of `cameraFolder` as the catalogue builder
// leaves them (at most 1024 pixels, JPEG quality 90), written into `folder`
// unless there already; returns their paths.
QStringList builderPhotos(const QString& cameraFolder, const QString& folder, int count);

} // namespace bench
