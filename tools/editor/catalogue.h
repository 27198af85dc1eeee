#pragma once

#include "catalogue/catalogue_item.h"
#include "catalogue/ini_text.h"

#include <QString>
#include <vector>

namespace editor {

using catalogue::CatalogueItem;
using catalogue::IniText;

struct CatalogueCategory {
    // Game.ini has no category names; the editor keeps one in a comment below
    // the category's header. Empty when there is none.
    QString name;
    std::vector<CatalogueItem> items;
    bool operator==(const CatalogueCategory&) const = default;
};

using Catalogue = std::vector<CatalogueCategory>;

// The catalogue as the game reads it: categories 1..CategoryCount, items
// 1..Category{C}ItemsCount. Counts beyond the last category or item present in
// the file are not followed, so a count of a million costs nothing.
Catalogue readCatalogue(const IniText& text);

// Writes `after` into `text`, which holds `before`: only the categories that
// differ are touched, and in them only the lines that differ, so the rest of
// the file keeps its bytes. Names must have been checked to fit the file.
void writeCatalogue(IniText& text, const Catalogue& before, const Catalogue& after);

// Why `name` cannot be an item's or a category's name in this file (naming
// the first character Windows-1251 cannot hold), or an empty text.
QString nameRefusal(const IniText& text, const QString& name);

QString categorySection(int category);
extern const char* const kCategoryNameTag;

} // namespace editor
