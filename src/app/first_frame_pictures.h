#pragma once

#include <QString>
#include <QStringList>

// The pictures of the first frame, the menu's background then its looks, as
// the Game.ini at `iniPath` names them. The file is read on the side, only to
// choose pictures to decode ahead; it is not one of the game's reads.
QStringList firstFramePictures(const QString& iniPath);

// Starts decoding the first frame's pictures on another core while the
// window toolkit starts, which takes about as long.
void decodeFirstFrameBeforeWindow(const QString& iniPath);
