#pragma once

#include <QIcon>
#include <QString>

namespace editor {

// The desktop theme's icon of a freedesktop name ("document-save"), or, on a
// desktop without an icon theme, the look Qt's style draws for the same thing.
QIcon themedIcon(const QString& name);

} // namespace editor
