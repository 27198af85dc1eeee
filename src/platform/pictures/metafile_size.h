#pragma once

#include <QSize>
#include <QSizeF>

namespace platform::pictures {

// The pixel size a metafile is drawn at: the shown size when there is one,
// else the metafile's own size at 96 dots per inch, kept within sane bounds.
// Throws DecodeFailure when the picture would break the pixel budget.
QSize metafilePixelSize(QSize shownSize, QSizeF naturalPixels);

} // namespace platform::pictures
