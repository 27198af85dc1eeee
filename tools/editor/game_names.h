#pragma once

#include <QString>

namespace editor {

// A game's name as its menu button shows it ("Find the pair"), game 1 to 4.
QString gameName(int game);

} // namespace editor

namespace editor {

// The title of a skin key of [Main] in words: "Background", or a button's
// name and look ("Find the pair, pointer over it").
QString skinKeyTitle(const QString& key);
// A button of the skin by its key stem (Game1..Game4, Close, Back, Change,
// Yes, No, Ok): the game's name or the button's word.
QString buttonTitle(const QString& button);

} // namespace editor
