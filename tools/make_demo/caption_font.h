#pragma once

#include <QFont>
#include <QStringList>

namespace make_demo {

// The rounded font for button captions. Comfortaa is preferred because it has
// Cyrillic letters; Comic Neue has none, so with it Qt would borrow each letter
// from some other font. Prints a warning when no rounded font covers the texts.
QFont captionFont(const QStringList& texts);

} // namespace make_demo
