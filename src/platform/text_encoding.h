#pragma once

#include <QByteArrayView>

namespace platform {

// The encoding a Game.ini is saved in when the game cannot read it
// ("UTF-16", "UTF-32", "UTF-7", "GB 18030"), or nullptr when it is
// Windows-1251 or UTF-8 as far as its first bytes tell. Windows-1251 text
// that merely starts with the bytes of a byte-order mark ("яю") is not taken
// for UTF-16.
const char* foreignEncoding(QByteArrayView bytes);

} // namespace platform
