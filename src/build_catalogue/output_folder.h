#pragma once

#include <QString>

namespace build_catalogue {

// Why the catalogue may not be written into `folder`, or an empty text when it
// may: the folder must be new or empty unless `force` allows writing over it.
QString outputFolderRefusal(const QString& folder, bool force);

} // namespace build_catalogue
