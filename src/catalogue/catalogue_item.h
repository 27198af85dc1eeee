#pragma once

#include <QString>

namespace catalogue {

// A picture of the catalogue as Game.ini holds it: Item{I}File, Item{I}Name
// and Item{I}Sound of a [Category{C}] section.
struct CatalogueItem {
    QString file; // as written in Game.ini, e.g. Pictures\C01\01.jpg
    QString name;
    QString sound = {}; // Item{I}Sound, empty when the picture has no recorded name
    bool operator==(const CatalogueItem&) const = default;
};

} // namespace catalogue
