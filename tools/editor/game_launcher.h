#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace editor {

// The game program: beside the editor once installed (bin/picture-games), or
// in the demo folder of a build tree. Empty when neither is found.
QString gameExecutable();

// Starts the game on a folder, as `picture-games FOLDER` does, without waiting
// for it. Returns why it could not start, or an empty text.
QString startGame(const QString& folder);

// The game's arguments to play `folder` as `child`: --child NAME FOLDER.
QStringList gameArgumentsForChild(const QString& folder, const QString& child);
// Starts the game on a folder as that child, as `picture-games --child NAME
// FOLDER` does, in `environment` (which says where its plays are recorded).
QString startGameForChild(const QString& folder, const QString& child, const QProcessEnvironment& environment);

} // namespace editor
