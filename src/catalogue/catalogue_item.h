#pragma once

#include <QString>

namespace catalogue {

// A picture of the catalogue as Game.ini holds it: Item{I}File and Item{I}Name
// of a [Category{C}] section.
struct CatalogueItem {
    QString file; // as written in Game.ini, e.g. Pictures\C01\01.jpg
    QString name;
    bool operator==(const CatalogueItem&) const = default;
};

} // namespace catalogue
