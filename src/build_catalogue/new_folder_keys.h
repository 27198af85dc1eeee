#pragma once

#include <QByteArray>

namespace build_catalogue {

// A new game folder's Game.ini with the optional keys a parent or therapist
// may want to change written out, with the values that play as the keys'
// absence does, so that they can be found and changed: [Main] FullScreen=0
// when the first [Main] lacks it, and an [Access] section naming the four
// games and Close when the file has none. Every other line stays as it was.
QByteArray withOptionalKeys(const QByteArray& ini);

} // namespace build_catalogue
