#pragma once

#include "platform/ini_file.h"

#include <QString>
#include <map>

namespace check_ini {

using Entry = platform::ini::Entry;

// Keys named prefix + number + suffix in one section, by number; the first of
// two equal keys wins as in the game. Numbers are decimal without leading
// zeros, the only spelling the game composes.
std::map<int, const Entry*> numberedKeys(const platform::ini::Section* section, const QString& prefix,
                                         const QString& suffix);

// Parses "Category12" style names; 0 when the name is not of that form.
int numberAfter(const QString& name, const QString& prefix, const QString& suffix = {});

struct CatalogueCategory {
    int itemCount = 0; // as the game reads it
    const Entry* countEntry = nullptr; // Category{C}ItemsCount, nullptr when missing
    const platform::ini::Section* section = nullptr; // [Category{C}]
    std::map<int, const Entry*> files; // Item{I}File by I
    std::map<int, const Entry*> names; // Item{I}Name by I
    std::map<int, const Entry*> sounds; // Item{I}Sound by I
};

// The picture catalogue as the game sees it. Categories are looked up by the
// keys present in the file rather than by counting to CategoryCount, so a huge
// count costs nothing.
struct CatalogueView {
    int categoryCount = 0;
    std::map<int, CatalogueCategory> categories; // only 1..categoryCount with a count key

    static CatalogueView read(const platform::ini::Document& ini);
    int itemCount(int category) const;
};

} // namespace check_ini
