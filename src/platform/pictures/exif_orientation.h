#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>

namespace platform::pictures {

// Reads the orientation tag (1..8) from the payload of a JPEG APP1 "Exif"
// segment. Returns 1 (upright) when the segment is absent, not Exif, or damaged.
int exifOrientation(const std::uint8_t* data, std::size_t size);

// True for orientations that turn the picture a quarter, swapping width and height.
bool orientationSwapsAxes(int orientation);

// Turns and mirrors decoded pixels so that the picture stands upright.
QImage applyExifOrientation(const QImage& image, int orientation);

} // namespace platform::pictures
