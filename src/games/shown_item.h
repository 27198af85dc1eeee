#pragma once

#include "rules/board_draws.h"

#include <QString>
#include <functional>

class T_Main;
namespace platform {
class Image;
}

// Which catalogue item a tile stands for, so that its name can be said when
// the focus lands on it. Pictures are told apart by (category, item), never
// by file name, so the games record the pair when they put a picture on a
// tile.
using CatalogueItem = rules::ItemNumber;

// Loads the item's picture into the tile and records the item; a picture
// that cannot be loaded throws as for any load, and the tile keeps both its
// picture and its record.
void loadItemPicture(const T_Main& window, platform::Image& tile, CatalogueItem item);
// The same for a picture file read before, as a board reads all its files
// before it loads the first. A picture drawn away from the interface thread
// that fails when it comes is handled by `ifFailedLater` when given.
void loadItemPicture(platform::Image& tile, const QString& file, CatalogueItem item,
                     std::function<void()> ifFailedLater = {});

// The same for a picture on a board in play: one that cannot be loaded (a
// file deleted or damaged while the child plays) is named in the log and the
// tile shows the item's name instead, so that the board still answers.
void loadItemPictureOrName(const T_Main& window, platform::Image& tile, const QString& file, CatalogueItem item);
// A plain tile with the name written across it.
void showNameInstead(platform::Image& tile, const QString& name);

void recordShownItem(platform::Image& tile, CatalogueItem item);
CatalogueItem shownItem(const platform::Image& tile); // unknown when none was recorded

// The item's name, Item{I}Name of section Category{C}, read afresh.
QString itemName(const T_Main& window, CatalogueItem item);
