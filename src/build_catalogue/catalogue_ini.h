#pragma once

#include "catalogue/catalogue_item.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace build_catalogue {

using catalogue::CatalogueItem;

using CatalogueCategories = std::vector<std::vector<CatalogueItem>>;

// A Game.ini holding only the catalogue: CategoryCount in [Main], [Category]
// and one [Category{C}] per category, in Windows-1251 with CR LF line ends.
// nullopt when a name cannot be written in Windows-1251.
std::optional<QByteArray> newGameIni(const CatalogueCategories& categories);

// An existing Game.ini with its catalogue replaced: CategoryCount of the first
// [Main] is set (added when missing), every [Category] and [Category{C}]
// section is dropped and the new ones are appended. Every other line stays
// byte for byte as it was.
std::optional<QByteArray> mergedGameIni(const QByteArray& existing, const CatalogueCategories& categories);

// A Game.ini with the settings of a new game folder added where it has none:
// [Game1] SampleIsNewPicture=1, so a sample never shows the very picture of
// its answer tile, and [Main] Feedback=1, so a right or a wrong choice is
// answered with the skin's sounds and a brief mark. A value the skin sets
// stays as it is.
QByteArray withNewGameSettings(const QByteArray& ini);

// The lines of an INI file with their line ends (CR, LF or CR LF), so lines
// can be replaced one by one and the rest copied exactly.
std::vector<QByteArray> iniLines(const QByteArray& bytes);

} // namespace build_catalogue
