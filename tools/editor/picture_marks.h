#pragma once

#include <QPixmap>
#include <QSize>

namespace editor {

// Drawn in place of a thumbnail: a plain frame while it is being made, a
// crossed one for a picture that cannot be shown.
QPixmap placeholderPixmap(QSize size);
QPixmap brokenPixmap(QSize size);

} // namespace editor
