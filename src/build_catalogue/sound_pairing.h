#pragma once

#include "platform/folder_guard.h"

#include <QString>
#include <vector>

namespace build_catalogue {

// Sounds the builder keeps: a recording beside a picture with the same name
// (cat.jpg and cat.ogg) becomes that picture's recorded name, Item{I}Sound.
bool isSoundFile(const QString& file);

// The sound among `sounds` whose name without extension is the picture's,
// ignoring case; empty when there is none.
QString soundBeside(const QString& pictureFile, const std::vector<QString>& sounds);

// Copies the sound byte for byte to OutFolder/Sounds/{label}.{ext} (a Latin
// name, the extension in lower case) and returns its path as Game.ini writes
// it, e.g. Sounds\C01_03.ogg; empty when it cannot be copied.
QString copySound(const QString& sound, const platform::FolderGuard& output, const QString& label, bool force);

} // namespace build_catalogue
