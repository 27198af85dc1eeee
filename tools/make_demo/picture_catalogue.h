#pragma once

#include "picture_files.h"

#include <QColor>
#include <QString>
#include <vector>

namespace make_demo {

// A picture the demo draws for its catalogue: an emoji on a card, and the
// item's name in Game.ini.
struct DemoPicture {
    QString emoji;
    QString name; // shown by game 1 when the picture cannot be loaded
};

struct CatalogueCategory {
    QString folder; // under Pictures/, also a reminder of what the category is
    QColor tint;
    PictureFormat format;
    std::vector<DemoPicture> items;
};

// The demo's picture catalogue, each category on cards of its own soft colour.
// The categories are chosen so that no picture could sensibly belong to two of
// them, which the category game relies on.
const std::vector<CatalogueCategory>& pictureCatalogue();

} // namespace make_demo
