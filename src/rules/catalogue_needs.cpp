/*
 * Keeps each game's catalogue needs in one table; the two readers fetch a count and return it only
 * if it is high enough, otherwise they throw with the game's translated name.
 */
#include "rules/catalogue_needs.h"

#include "rules/game_ini_keys.h"

namespace rules {
namespace {

// Rows stand in game order, as gameNeeds takes game - 1 for the index.
const GameNeeds kNeeds[] = {
    {1, QT_TRANSLATE_NOOP("CatalogueText", "Match the category"), 8, 1, 0},
    {2, QT_TRANSLATE_NOOP("CatalogueText", "Find the pair"), 1, 1, 8},
    {3, QT_TRANSLATE_NOOP("CatalogueText", "Odd one out"), 2, 3, 0},
    {4, QT_TRANSLATE_NOOP("CatalogueText", "What changed"), 5, 1, 0},
};

} // namespace

const GameNeeds& gameNeeds(int game)
{
    return kNeeds[game - 1];
}

int readCategoryCount(const IniSource& ini, int game)
{
    const GameNeeds& needs = gameNeeds(game);
    const int count = ini.integer(keys::kMain, keys::kCategoryCount);
    // A missing CategoryCount reads as 0 and throws too, since every row needs at least one.
    if (count < needs.categories) {
        throw CatalogueShortage(
            CatalogueText::tr("%1 needs at least %n categories; the catalogue has %2", "", needs.categories)
                .arg(CatalogueText::tr(needs.name))
                .arg(count));
    }
    return count;
}

int readItemCount(const IniSource& ini, int game, int category)
{
    const int count = ini.integer(keys::kCategory, keys::itemsCountKey(category));
    // Asks for one picture only; drawGame2Board and drawGame3Board test their larger needs
    // themselves.
    if (count < 1) {
        throw CatalogueShortage(CatalogueText::tr("%1 needs at least 1 picture in category %2; it has %3")
                                    .arg(CatalogueText::tr(gameNeeds(game).name))
                                    .arg(category)
                                    .arg(count));
    }
    return count;
}

} // namespace rules
