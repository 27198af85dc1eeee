#pragma once

#include "platform/picture.h"
#include "platform/pictures/decode_control.h"

#include <QByteArray>
#include <QSize>

namespace platform::pictures {

// Picks libjpeg's DCT scale in eighths (1..8): the smallest whose output is
// still at least `shownSize` in both dimensions. `uprightSize` is the full
// picture size after EXIF orientation. An empty `shownSize` means full size.
int chooseDctScaleEighths(QSize uprightSize, QSize shownSize);

// Decodes JPEG bytes with libjpeg, scaled down by DCT scaling as far as
// `shownSize` allows, turned upright by the EXIF orientation.
// Throws DecodeFailure for data libjpeg cannot read.
Picture decodeJpeg(const QByteArray& bytes, QSize shownSize, const DecodeControl& control = {});

} // namespace platform::pictures
