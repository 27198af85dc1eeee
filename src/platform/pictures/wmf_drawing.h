#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace platform::pictures {

// Plays WMF metafile bytes with libwmf and draws them at `shownSize` (at the
// metafile's own size when empty). Runs in the metafile helper, which the
// game starts for every metafile. Throws DecodeFailure.
QImage drawWmfHere(const QByteArray& bytes, QSize shownSize);

} // namespace platform::pictures
