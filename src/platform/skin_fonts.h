#pragma once

namespace platform {

// Skins name the fonts of the system they were made on; Comfortaa is a
// rounded face with Cyrillic letters, close in spirit to what they ask for.
// The game and the catalogue editor set the same substitutes, so the editor
// shows the font the game will really draw with.
//
// A substitute is only tried when the named family is missing, and a missing
// substitute falls back as if there were none, so the font database is not
// asked first: asking loads every installed font, which would delay the
// game's first frame for text that shows only later.
void substituteSkinFonts();

} // namespace platform
