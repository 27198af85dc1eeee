/*
 * Keeps what each game demands of the catalogue and stops a draw that the catalogue cannot supply.
 * The two readers fetch a count from the source and throw CatalogueShortage before the caller can
 * draw with it, while the chance calculation works from plain counts alone.
 */
#include "rules/catalogue_needs.h"

#include "rules/game_ini_keys.h"

#include <cmath>

namespace rules {
namespace {

// gameNeeds() picks a row by its position, not by its first number, so the rows must stay in game
// order.
const GameNeeds kNeeds[] = {
    {1, QT_TRANSLATE_NOOP("CatalogueText", "Match the category"), 8, 1, 0},
    {2, QT_TRANSLATE_NOOP("CatalogueText", "Find the pair"), 1, 1, 8},
    {3, QT_TRANSLATE_NOOP("CatalogueText", "Odd one out"), 2, 3, 0},
    {4, QT_TRANSLATE_NOOP("CatalogueText", "What changed"), 5, 1, 0},
};

double binomial(int n, int k)
{
    double result = 1;
    // Each step leaves a whole coefficient, so the division is exact: for n 8 and k 2 the result
    // goes 1, 7, 28.
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

} // namespace

double pairBoardShortageChance(int categoryCount, int items)
{
    // Each of the board's pictures draws its category alone, each category
    // as likely as another.
    const int drawn = gameNeeds(2).picturesDrawnIndependently;
    if (categoryCount < 1)
        return 1;
    const double p = 1.0 / categoryCount;
    double chance = 0;
    // Adds up the chances that one given category comes up more than `items` times. With a single
    // category, 7 items leave only times = 8, which gives 1; 8 items leave nothing to add and give
    // 0.
    for (int times = std::max(items + 1, 0); times <= drawn; ++times)
        chance += binomial(drawn, times) * std::pow(p, times) * std::pow(1 - p, drawn - times);
    return chance;
}

const GameNeeds& gameNeeds(int game)
{
    return kNeeds[game - 1];
}

int readCategoryCount(const IniSource& ini, int game)
{
    const GameNeeds& needs = gameNeeds(game);
    const int count = ini.integer(keys::kMain, keys::kCategoryCount);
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
    // This refuses only an empty category; drawGame3Board() checks for its three majority pictures
    // itself.
    if (count < 1) {
        throw CatalogueShortage(CatalogueText::tr("%1 needs at least 1 picture in category %2; it has %3")
                                    .arg(CatalogueText::tr(gameNeeds(game).name))
                                    .arg(category)
                                    .arg(count));
    }
    return count;
}

} // namespace rules
