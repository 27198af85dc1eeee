#pragma once

#include <QImage>
#include <QSize>

namespace platform {

// `pixels` stretched to `shown` by bilinear filtering: each shown pixel's
// centre is placed on the picture, clamped to its edges, and its four nearest
// pixels are mixed with weights in 256ths, across then down, each step
// rounded to the nearest. Whole integer arithmetic on one thread, so the
// result is the same to the bit on every machine and thread it is made on,
// before the window toolkit has started too. Pictures with an alpha channel
// are mixed premultiplied. A null image when memory runs out.
QImage bilinearStretch(const QImage& pixels, QSize shown);

} // namespace platform
