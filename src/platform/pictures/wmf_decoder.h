#pragma once

#include "platform/picture.h"

#include <QByteArray>
#include <QSize>

namespace platform::pictures {

// Draws WMF metafile bytes as vectors at `shownSize` (at the metafile's own
// size when empty). Throws DecodeFailure.
Picture decodeWmf(const QByteArray& bytes, QSize shownSize);

// The same drawing in this process, as the metafile helper makes it.
QImage drawWmfHere(const QByteArray& bytes, QSize shownSize);

} // namespace platform::pictures
