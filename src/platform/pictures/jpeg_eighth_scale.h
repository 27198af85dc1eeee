#pragma once

#include "platform/pictures/jpeg_scan_layout.h"

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <optional>

struct jpeg_decompress_struct;

namespace platform::pictures {

// Decodes a baseline JPEG at 1/8 scale with our own decoder, which gives
// libjpeg's pixels to the bit but splits the work between two cores.
// `info` is libjpeg's reading of the headers up to the scan, with the output
// set to 1/8 scale; `data` is what follows the scan header. Empty for files
// it does not read (progressive, CMYK, unusual sampling, damaged data...),
// which are then left to libjpeg.
std::optional<QImage> decodeAtEighthScale(const jpeg_decompress_struct& info, const std::uint8_t* data,
                                          std::size_t size, jpeg::SplitScan split);

} // namespace platform::pictures
