#pragma once

#include <QString>

class T_Main;

// Reads of the picture catalogue shared by the games that draw from it. Each
// count is read afresh on every call, as the draws need, and a count too small
// for the board being drawn is reported as a CatalogueError naming the game,
// before a draw loop could repeat for ever. `game` is the game's name as marked
// for translation (QT_TRANSLATE_NOOP in the CatalogueText context).

// CategoryCount of section Main; throws when it is below `needed`.
int readCategoryCount(const T_Main& window, const char* game, int needed);

// Category{C}ItemsCount of section Category; throws when the category has no
// pictures, since an item cannot be drawn from it.
int readItemCount(const T_Main& window, const char* game, int category);

// The picture file of item `item` in category `category`, as written in Game.ini.
QString itemPictureFile(const T_Main& window, int category, int item);
