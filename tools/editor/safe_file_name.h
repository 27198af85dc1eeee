#pragma once

#include <QString>

namespace editor {

// A file name made of any text (a child's or a game's name) that every
// computer a parent may carry the file to accepts: the characters Windows
// refuses (? : * " < > | \ /) and control characters become "_", no dots in
// front, no dot or space at the end, not a device name such as CON or NUL,
// at most 80 characters, and "_" for a text with nothing left.
QString safeFileName(const QString& text);

} // namespace editor
