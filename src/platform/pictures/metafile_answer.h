#pragma once

#include "platform/pictures/metafile_helper.h"

#include <QByteArray>
#include <QSize>

namespace platform::pictures {

// What the metafile helper answers for `bytes` drawn at `shownSize`: the
// packed drawing, or the packed reason it cannot be drawn. Empty when the
// library refused the file without a reason. Runs in the helper process.
QByteArray answerMetafile(MetafileKind kind, const QByteArray& bytes, QSize shownSize);

} // namespace platform::pictures
