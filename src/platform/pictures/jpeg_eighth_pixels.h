#pragma once

#include "platform/pictures/jpeg_scan_decoder.h"
#include "platform/pictures/jpeg_scan_layout.h"

#include <QImage>

namespace platform::pictures::jpeg {

// The 1/8 scale picture of a decoded scan: each block's transform, chroma
// brought to the luma's size as libjpeg does at this scale (4:2:2 chroma
// pixels are doubled across), and libjpeg's YCbCr to RGB conversion. A null
// picture where a block's values leave the range in which this is exact.
// `inTwoHalves` renders the lower half on a second thread.
QImage eighthScalePixels(const ScanLayout& layout, const DecodedScan& scan, bool inTwoHalves);

} // namespace platform::pictures::jpeg
