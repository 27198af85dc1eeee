#pragma once

#include "rules/game_sources.h"

#include <array>
#include <vector>

// The four games' boards, drawn from the catalogue in Game.ini with the seeded
// generator. Each draw reads the counts afresh and draws its numbers in a fixed
// order, so one seed gives one board; a catalogue too small for the board
// throws CatalogueShortage before a draw could repeat for ever.
namespace rules {

// A list of numbers indexed from 1 to 100, as the games keep categories and items.
using NumberList = std::array<int, 101>;

// A catalogue picture by its numbers: Item{item} of Category{category}.
struct ItemNumber {
    int category = 0;
    int item = 0;

    bool known() const { return category > 0 && item > 0; }
    bool operator==(const ItemNumber&) const = default;
};

// Game 1, match the category: eight tiles of eight different categories
// around a sample in the centre, tile 5.
constexpr int kGame1OuterTiles = 8;
struct Game1Tiles {
    NumberList categories {}; // by outer position, 1..8
    NumberList items {};
};
// True when categories[index] differs from every entry before it.
bool isNewCategory(const NumberList& categories, int index);
// The outer positions 1..8 run over the tile numbers in reading order and skip
// the sample in the centre.
int tileOfOuterPosition(int position);
// All eight categories are drawn before any item.
Game1Tiles drawGame1Tiles(const IniSource& ini, RandomSource& random);

struct Game1Sample {
    ItemNumber item;
    int answerTile = 0;
};
// A sample of one of the board's categories, and the tile of that category.
// `shown` is the picture each outer position's tile shows now (1..8). With
// [Game1] SampleIsNewPicture=1 a sample that drew the very picture of its
// answer tile is drawn again among the category's other items.
Game1Sample drawGame1Sample(const NumberList& categories, const std::array<ItemNumber, 9>& shown, const IniSource& ini,
                            RandomSource& random);

// Game 2, find the pair: nine tiles, two of them showing the same picture.
constexpr int kGame2Tiles = 9;
constexpr int kGame2Pictures = 8; // seven single pictures and the pair's
// The code of a pair of tiles: the first tile number, with the second one as
// the tenths. NOTE: the board's code and the picks' codes are compared for
// exact equality, so they must all come from this one computation.
double pairCode(int firstTile, int secondTile);
// True when no entry before `index` has both its category and its item.
bool isNewPicture(const NumberList& categories, const NumberList& items, int index);
struct Game2Board {
    std::vector<ItemNumber> tiles; // in tile order
    double answer = 0; // the pair's code
};
Game2Board drawGame2Board(const IniSource& ini, RandomSource& random);

// Game 3, odd one out: three pictures of one category and one of another.
constexpr int kGame3Tiles = 4;
struct Game3Board {
    std::vector<ItemNumber> tiles; // in tile order
    int oddTile = 0;
};
Game3Board drawGame3Board(const IniSource& ini, RandomSource& random);

// Game 4, what changed: four pictures of four categories, and a spare one of a
// fifth that replaces the picture of the changing tile.
constexpr int kGame4Tiles = 4;
struct Game4Board {
    std::vector<ItemNumber> tiles; // in tile order
    ItemNumber spare;
    int changingTile = 0;
};
Game4Board drawGame4Board(const IniSource& ini, RandomSource& random);

} // namespace rules
