#pragma once

#include <QString>

// Why the game cannot play the Game.ini at `path` (missing, unreadable, not
// an ordinary file, too large, saved in UTF-16 or another encoding the game
// cannot read), in plain words naming the file; empty when it can. Asked
// once at the start, so that such a file is told as what it is rather than
// as the first picture it fails to name.
QString gameIniRefusal(const QString& path);
