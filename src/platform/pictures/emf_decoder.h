#pragma once

#include "platform/picture.h"

#include <QByteArray>
#include <QSize>

namespace platform::pictures {

// Draws EMF metafile bytes as vectors at `shownSize` (at the metafile's own
// size when empty). Throws DecodeFailure.
Picture decodeEmf(const QByteArray& bytes, QSize shownSize);

} // namespace platform::pictures
