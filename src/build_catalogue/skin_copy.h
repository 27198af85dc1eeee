#pragma once

#include "catalogue_builder.h"

#include <QByteArray>
#include <QString>

namespace build_catalogue {

struct SkinCopy {
    QByteArray ini; // the skin's Game.ini with its picture keys naming the copies
    int missing = 0; // skin pictures that could not be found or copied
};

// Copies every picture that the first [Main] section of `skinIni` names (the
// background and the thirty button looks), resolved as the game resolves them
// from `skinFolder`, byte for byte into outputFolder/Pictures/Skin/, and
// returns the file with those keys rewritten to the relative paths of the
// copies. Every other line stays byte for byte as it was.
SkinCopy copySkinPictures(const QByteArray& skinIni, const QString& skinFolder, const QString& outputFolder,
                          const MessageSink& tell);

// The file of the background picture the first [Main] of `skinIni` names,
// found as the game finds it from `skinFolder`; empty when there is none.
QString skinBackgroundFile(const QByteArray& skinIni, const QString& skinFolder);

// The Game.ini whose skin a new game folder gets by default: the demo
// installed with the game (lib/picture-games/Game.ini beside the bin/ folder
// of the running program), or the demo folder of a build tree. Empty when
// neither is found.
QString defaultSkinIni();

// Starts a game folder at `outputFolder` with the skin of the Game.ini at
// `skinIni` and an empty catalogue (CategoryCount=0): the [Main] keys and the
// [Game1]..[Game4] sections are copied, and every picture they name is copied
// byte for byte under outputFolder/Pictures/Skin/ with a relative path, so
// the folder never points outside itself. The folder must be new or empty.
// Returns an empty text when everything was made; otherwise what went wrong
// (a folder refused or not written, or skin pictures that could not be found).
QString createSkinnedFolder(const QString& skinIni, const QString& outputFolder);

} // namespace build_catalogue
