#pragma once

#include <QString>

namespace editor {

// The game program: beside the editor once installed (bin/picture-games), or
// in the demo folder of a build tree. Empty when neither is found.
QString gameExecutable();

// Starts the game on a folder, as `picture-games FOLDER` does, without waiting
// for it. Returns why it could not start, or an empty text.
QString startGame(const QString& folder);

} // namespace editor
