#pragma once

#include <QPixmap>

namespace editor {

// The thumbnail of a picture that has a recorded name, with a small speaker
// drawn in its corner.
QPixmap withSpeakerMark(const QPixmap& thumbnail);

} // namespace editor
