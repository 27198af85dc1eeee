#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace make_demo {

// Draws one catalogue picture: the emoji from Noto Color Emoji, centred on a
// soft rounded card in the category's colour. Throws GenerationError when the
// font lacks the emoji or draws too little of it (an empty box), so a missing
// glyph never slips into the demo.
QImage paintEmojiTile(const QString& emoji, QColor tint, int size);

} // namespace make_demo
