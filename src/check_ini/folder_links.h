#pragma once

#include <QString>
#include <optional>

namespace check_ini {

// Where `path` really leads when a link takes it out of `folder` although
// its name lies inside: such a file is missing from a copy of the folder
// made elsewhere, and the editor never changes or removes it. nullopt when
// it stays inside, is named outside the folder to begin with, or is missing.
std::optional<QString> linkOutOfFolder(const QString& path, const QString& folder);

// The warning for such a link.
QString linkOutOfFolderMessage(const QString& written, const QString& target);

} // namespace check_ini
