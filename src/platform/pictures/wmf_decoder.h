#pragma once

#include "platform/picture.h"
#include "platform/pictures/decode_control.h"

#include <QByteArray>
#include <QSize>

namespace platform::pictures {

// Draws WMF metafile bytes as vectors at `shownSize` (at the metafile's own
// size when empty). Throws DecodeFailure.
Picture decodeWmf(const QByteArray& bytes, QSize shownSize, const DecodeControl& control = {});

// The same drawing in this process, as the metafile helper makes it.
QImage drawWmfHere(const QByteArray& bytes, QSize shownSize);

} // namespace platform::pictures
