#pragma once

#include "platform/picture.h"
#include "platform/pictures/decode_control.h"

#include <QByteArray>
#include <QSize>

namespace platform::pictures {

// Draws WMF metafile bytes as vectors at `shownSize` (at the metafile's own
// size when empty). Throws DecodeFailure.
Picture decodeWmf(const QByteArray& bytes, QSize shownSize, const DecodeControl& control = {});

} // namespace platform::pictures
