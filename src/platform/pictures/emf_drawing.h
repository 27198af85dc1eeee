#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace platform::pictures {

// libemf2svg refused the file outright: the helper ends without an answer,
// as "could not be read".
struct ConversionRefused {};

// Converts EMF metafile bytes with libemf2svg and draws them at `shownSize`
// (at the metafile's own size when empty). Runs in the metafile helper, which
// the game starts for every metafile. Throws DecodeFailure or
// ConversionRefused.
QImage drawEmfHere(const QByteArray& bytes, QSize shownSize);

} // namespace platform::pictures
