#include "platform/picture.h"
#include "platform/load_error.h"

namespace platform {
// FIXME: decoders come next; until then every load fails cleanly.
Picture loadPicture(const QString& path, QSize) { throw PictureLoadError(path, QStringLiteral("no decoder yet")); }
}
