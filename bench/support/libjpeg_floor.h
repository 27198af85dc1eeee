#pragma once

#include <QString>

namespace bench {

// The least any decoder can do for a tile from a camera JPEG: read the file
// and let libjpeg decode it at 1/8 scale, with nothing around it. Returns
// the output width, so the work cannot be optimised away.
int decodeAtOneEighth(const QString& path);

} // namespace bench
