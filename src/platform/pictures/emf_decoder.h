#pragma once

#include "platform/picture.h"
#include "platform/pictures/decode_control.h"

#include <QByteArray>
#include <QSize>

namespace platform::pictures {

// Draws EMF metafile bytes as vectors at `shownSize` (at the metafile's own
// size when empty). Throws DecodeFailure.
Picture decodeEmf(const QByteArray& bytes, QSize shownSize, const DecodeControl& control = {});

// libemf2svg refused the file outright: the helper ends without an answer,
// as "could not be read".
struct ConversionRefused {};

// The same drawing in this process, as the metafile helper makes it. Throws
// DecodeFailure or ConversionRefused.
QImage drawEmfHere(const QByteArray& bytes, QSize shownSize);

} // namespace platform::pictures
