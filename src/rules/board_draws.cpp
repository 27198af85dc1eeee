#include "rules/board_draws.h"

#include "rules/catalogue_needs.h"
#include "rules/game_ini_keys.h"

namespace rules {
namespace {

// How often the board's category list holds the category of picture k among
// pictures 1..k; the category needs at least that many pictures.
int timesDrawnSoFar(const NumberList& categories, int k)
{
    int times = 0;
    for (int j = 1; j <= k; ++j)
        times += categories[j] == categories[k] ? 1 : 0;
    return times;
}

bool sampleMustBeNewPicture(const IniSource& ini)
{
    return ini.integer(keys::gameSection(1), keys::kSampleIsNewPicture) == 1;
}

} // namespace

bool isNewCategory(const NumberList& categories, int index)
{
    for (int earlier = 1; earlier < index; ++earlier) {
        if (categories[earlier] == categories[index])
            return false;
    }
    return true;
}

int tileOfOuterPosition(int position)
{
    return position <= 4 ? position : position + 1;
}

Game1Tiles drawGame1Tiles(const IniSource& ini, RandomSource& random)
{
    Game1Tiles board;
    for (int position = 1; position <= kGame1OuterTiles; ++position) {
        do
            board.categories[position] = drawFrom(random, readCategoryCount(ini, 1));
        while (!isNewCategory(board.categories, position));
    }
    for (int position = 1; position <= kGame1OuterTiles; ++position)
        board.items[position] = drawFrom(random, readItemCount(ini, 1, board.categories[position]));
    return board;
}

Game1Sample drawGame1Sample(const NumberList& categories, const std::array<ItemNumber, 9>& shown, const IniSource& ini,
                            RandomSource& random)
{
    // NOTE: the sample's category comes from the eight on the board, so every
    // sample has a tile that matches it and every task can be solved.
    Game1Sample sample;
    const int category = categories[drawFrom(random, kGame1OuterTiles)];
    const int count = readItemCount(ini, 1, category);
    sample.item = {category, drawFrom(random, count)};
    int answerPosition = 0;
    for (int position = kGame1OuterTiles; position >= 1; --position) {
        if (categories[position] == category)
            answerPosition = position;
    }
    if (answerPosition == 0)
        return sample;
    sample.answerTile = tileOfOuterPosition(answerPosition);

    // The key is read only when the draw hit the tile's own picture, so every
    // other sample reads and draws exactly as without it. The new draw is one
    // of the other count - 1 items, skipping the tile's.
    const int tileItem = shown[answerPosition].category == category ? shown[answerPosition].item : 0;
    if (sample.item.item == tileItem && count > 1 && sampleMustBeNewPicture(ini)) {
        const int other = drawFrom(random, count - 1);
        sample.item.item = other < tileItem ? other : other + 1;
    }
    return sample;
}

double pairCode(int firstTile, int secondTile)
{
    return firstTile + secondTile / 10.0;
}

bool isNewPicture(const NumberList& categories, const NumberList& items, int index)
{
    for (int earlier = 1; earlier < index; ++earlier) {
        if (categories[earlier] == categories[index] && items[earlier] == items[index])
            return false;
    }
    return true;
}

Game2Board drawGame2Board(const IniSource& ini, RandomSource& random)
{
    const int firstPairTile = drawFrom(random, kGame2Tiles);
    int secondPairTile = 0;
    do
        secondPairTile = drawFrom(random, kGame2Tiles);
    while (secondPairTile == firstPairTile);

    // Categories may repeat on a board; the pictures may not.
    NumberList categories {};
    NumberList items {};
    for (int k = 1; k <= kGame2Pictures; ++k)
        categories[k] = drawFrom(random, readCategoryCount(ini, 2));
    for (int k = 1; k <= kGame2Pictures; ++k) {
        const int needed = timesDrawnSoFar(categories, k);
        do {
            const int count = ini.integer(keys::kCategory, keys::itemsCountKey(categories[k]));
            if (count < needed) {
                throw CatalogueShortage(CatalogueText::tr("%1 needs at least %n pictures in category %2, drawn %n "
                                                          "times on this board; it has %3",
                                                          "", needed)
                                            .arg(CatalogueText::tr(gameNeeds(2).name))
                                            .arg(categories[k])
                                            .arg(count));
            }
            items[k] = drawFrom(random, count);
        } while (!isNewPicture(categories, items, k));
    }

    // The pair shows the last picture; the other seven follow in tile order.
    Game2Board board;
    int next = 1;
    for (int tile = 1; tile <= kGame2Tiles; ++tile) {
        const bool inPair = tile == firstPairTile || tile == secondPairTile;
        const int picture = inPair ? kGame2Pictures : next++;
        board.tiles.push_back({categories[picture], items[picture]});
    }
    board.answer = pairCode(firstPairTile, secondPairTile);
    return board;
}

Game3Board drawGame3Board(const IniSource& ini, RandomSource& random)
{
    const int oddTile = drawFrom(random, kGame3Tiles);
    const int majority = drawFrom(random, readCategoryCount(ini, 3));
    int odd = 0;
    do
        odd = drawFrom(random, readCategoryCount(ini, 3));
    while (odd == majority);
    const int oddItem = drawFrom(random, readItemCount(ini, 3, odd));
    // Any category can be the majority one, so each needs three pictures.
    const int needed = gameNeeds(3).itemsInEveryCategory;
    const int majorityItems = ini.integer(keys::kCategory, keys::itemsCountKey(majority));
    if (majorityItems < needed)
        throw CatalogueShortage(CatalogueText::tr("%1 needs at least 3 pictures in every category; category %2 has %3")
                                    .arg(CatalogueText::tr(gameNeeds(3).name))
                                    .arg(majority)
                                    .arg(majorityItems));
    int items[3] = {};
    for (int k = 0; k < 3; ++k) {
        bool repeated = false;
        do {
            items[k] = drawFrom(random, majorityItems);
            repeated = false;
            for (int j = 0; j < k; ++j)
                repeated = repeated || items[j] == items[k];
        } while (repeated);
    }

    Game3Board board;
    board.oddTile = oddTile;
    int next = 0;
    for (int tile = 1; tile <= kGame3Tiles; ++tile)
        board.tiles.push_back(tile == oddTile ? ItemNumber {odd, oddItem} : ItemNumber {majority, items[next++]});
    return board;
}

Game4Board drawGame4Board(const IniSource& ini, RandomSource& random)
{
    Game4Board board;
    board.changingTile = drawFrom(random, kGame4Tiles);

    // Entry 5 of the list is the spare's category; all five differ.
    const int needed = gameNeeds(4).categories;
    NumberList categories {};
    for (int k = 1; k <= needed; ++k) {
        bool repeated = false;
        do {
            categories[k] = drawFrom(random, readCategoryCount(ini, 4));
            repeated = false;
            for (int earlier = 1; earlier < k; ++earlier)
                repeated = repeated || categories[earlier] == categories[k];
        } while (repeated);
    }

    NumberList items {};
    for (int tile = 1; tile <= kGame4Tiles; ++tile)
        items[tile] = drawFrom(random, readItemCount(ini, 4, categories[tile]));
    board.spare = {categories[needed], drawFrom(random, readItemCount(ini, 4, categories[needed]))};
    for (int tile = 1; tile <= kGame4Tiles; ++tile)
        board.tiles.push_back({categories[tile], items[tile]});
    return board;
}

} // namespace rules
