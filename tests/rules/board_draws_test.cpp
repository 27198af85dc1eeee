// The four boards as functions of Game.ini and the generator: which numbers
// they draw, in which order, which counts they read, and what they show.

#include "rules/board_draws.h"
#include "rules/catalogue_needs.h"
#include "rules/rules_fakes.h"

#include <set>

using rules::ItemNumber;

namespace {

const QString kCount = QStringLiteral("Main/CategoryCount");
QString items(int category)
{
    return QStringLiteral("Category/Category%1ItemsCount").arg(category);
}

QStringList repeated(const QString& read, int times)
{
    QStringList reads;
    for (int i = 0; i < times; ++i)
        reads << read;
    return reads;
}

} // namespace

// Game 1 draws all eight categories, each with a read of CategoryCount and a
// new draw while it repeats one before, then one item per category.
TEST(BoardDraws, Game1TilesDrawEightNewCategoriesThenTheirItems)
{
    TableIni ini(9, 5);
    ScriptedRandom random {8, 8, 0, 1, 2, 3, 4, 5, 6, /* items */ 0, 1, 2, 3, 4, 0, 1, 2};
    const rules::Game1Tiles board = rules::drawGame1Tiles(ini, random);
    EXPECT_TRUE(random.used());
    const int categories[] = {9, 1, 2, 3, 4, 5, 6, 7};
    const int itemNumbers[] = {1, 2, 3, 4, 5, 1, 2, 3};
    for (int position = 1; position <= 8; ++position) {
        EXPECT_EQ(board.categories[position], categories[position - 1]) << position;
        EXPECT_EQ(board.items[position], itemNumbers[position - 1]) << position;
    }
    QStringList expected = repeated(kCount, 9);
    for (int category : categories)
        expected << items(category);
    EXPECT_EQ(ini.reads, expected);
}

// The pair shows the eighth picture on its two tiles, the other seven fill the
// rest in tile order; an item is drawn again while it repeats a picture.
TEST(BoardDraws, Game2BoardPutsTheLastPictureOnThePairTiles)
{
    TableIni ini(3, 8);
    ScriptedRandom random {0,
                           0,
                           4,
                           /* categories */ 0,
                           0,
                           0,
                           0,
                           0,
                           0,
                           1,
                           1,
                           /* items */ 0,
                           0,
                           1,
                           2,
                           3,
                           4,
                           5,
                           0,
                           0,
                           1};
    const rules::Game2Board board = rules::drawGame2Board(ini, random);
    EXPECT_TRUE(random.used());
    EXPECT_EQ(board.answer, rules::pairCode(1, 5));
    const std::vector<ItemNumber> tiles = {{2, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 2}, {1, 4}, {1, 5}, {1, 6}, {2, 1}};
    EXPECT_EQ(board.tiles, tiles);
    QStringList expected = repeated(kCount, 8);
    expected << repeated(items(1), 7) << repeated(items(2), 3);
    EXPECT_EQ(ini.reads, expected);
}

TEST(BoardDraws, Game3BoardHasThreeDifferentPicturesOfOneCategoryAndTheOdd)
{
    TableIni ini(8, 8);
    ScriptedRandom random {2, 4, 4, 1, 6, /* majority items */ 0, 0, 2, 7};
    const rules::Game3Board board = rules::drawGame3Board(ini, random);
    EXPECT_TRUE(random.used());
    EXPECT_EQ(board.oddTile, 3);
    const std::vector<ItemNumber> tiles = {{5, 1}, {5, 3}, {2, 7}, {5, 8}};
    EXPECT_EQ(board.tiles, tiles);
    EXPECT_EQ(ini.reads, QStringList({kCount, kCount, kCount, items(2), items(5)}));
}

TEST(BoardDraws, Game4BoardHasFourCategoriesAndASpareOfAFifth)
{
    TableIni ini(6, 8);
    ScriptedRandom random {3, 0, 0, 1, 2, 3, 4, /* items */ 0, 1, 2, 3, 7};
    const rules::Game4Board board = rules::drawGame4Board(ini, random);
    EXPECT_TRUE(random.used());
    EXPECT_EQ(board.changingTile, 4);
    const std::vector<ItemNumber> tiles = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    EXPECT_EQ(board.tiles, tiles);
    EXPECT_EQ(board.spare, (ItemNumber {5, 8}));
    QStringList expected = repeated(kCount, 6);
    expected << items(1) << items(2) << items(3) << items(4) << items(5);
    EXPECT_EQ(ini.reads, expected);
}

// A catalogue too small for a board stops the draw with a message naming the
// game and what it needs, instead of drawing for ever.
TEST(BoardDraws, TooSmallCataloguesStopTheDrawWithAMessage)
{
    struct Case {
        int game, categories, items;
        const char* message;
    };
    const Case cases[] = {
        {1, 7, 8, "Match the category needs at least 8 categories; the catalogue has 7"},
        {1, 8, 0, "Match the category needs at least 1 picture in category 1; it has 0"},
        {2, 0, 8, "Find the pair needs at least 1 categories; the catalogue has 0"},
        {2, 1, 7, "Find the pair needs at least 8 pictures in category 1, drawn 8 times on this board; it has 7"},
        {3, 1, 8, "Odd one out needs at least 2 categories; the catalogue has 1"},
        {3, 2, 2, "Odd one out needs at least 3 pictures in every category; category 2 has 2"},
        {4, 4, 8, "What changed needs at least 5 categories; the catalogue has 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TableIni ini(c.categories, c.items);
        CountingRandom random;
        try {
            switch (c.game) {
            case 1:
                rules::drawGame1Tiles(ini, random);
                break;
            case 2:
                rules::drawGame2Board(ini, random);
                break;
            case 3:
                rules::drawGame3Board(ini, random);
                break;
            case 4:
                rules::drawGame4Board(ini, random);
                break;
            }
            ADD_FAILURE() << "no message";
        } catch (const rules::CatalogueShortage& shortage) {
            EXPECT_EQ(shortage.message(), QString::fromUtf8(c.message));
        }
    }
}

// Game 1's sample: without SampleIsNewPicture it may be the very picture of its
// answer tile, and the key is read only then; with it the sample is drawn again
// among the category's other items, skipping the tile's.
TEST(BoardDraws, Game1SampleIsNewPictureOnlyChangesASampleThatRepeatsItsTile)
{
    rules::NumberList categories {};
    std::array<ItemNumber, 9> shown {};
    for (int position = 1; position <= 8; ++position) {
        categories[position] = position;
        shown[position] = {position, 2};
    }
    const QString key = QStringLiteral("Game1/SampleIsNewPicture");
    struct Case {
        int keyValue;
        std::initializer_list<int> draws;
        ItemNumber sample;
        QStringList reads;
    };
    const Case cases[] = {
        {0, {2, 0}, {3, 1}, {items(3)}},         {1, {2, 0}, {3, 1}, {items(3)}},
        {0, {2, 1}, {3, 2}, {items(3), key}},    {1, {2, 1, 0}, {3, 1}, {items(3), key}},
        {1, {2, 1, 1}, {3, 3}, {items(3), key}}, {1, {5, 1, 3}, {6, 5}, {items(6), key}},
        {2, {2, 1}, {3, 2}, {items(3), key}}, // only 1 turns it on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.keyValue << " sample " << c.sample.category << "/"
                                        << c.sample.item);
        TableIni ini(8, 5);
        ini.set(QStringLiteral("Game1"), QStringLiteral("SampleIsNewPicture"), c.keyValue);
        ScriptedRandom random(c.draws);
        const rules::Game1Sample sample = rules::drawGame1Sample(categories, shown, ini, random);
        EXPECT_TRUE(random.used());
        EXPECT_EQ(sample.item, c.sample);
        EXPECT_EQ(sample.answerTile, rules::tileOfOuterPosition(c.sample.category));
        EXPECT_EQ(ini.reads, c.reads);
    }
}

// With the key, a sample never repeats its tile's picture while the category
// has another one; a category of one picture still gives that picture.
TEST(BoardDraws, Game1SampleWithTheKeyNeverRepeatsItsTile)
{
    for (int count : {1, 2, 5}) {
        TableIni ini(8, count);
        ini.set(QStringLiteral("Game1"), QStringLiteral("SampleIsNewPicture"), 1);
        for (unsigned seed = 1; seed <= 100; ++seed) {
            SeededRandom random(seed);
            const rules::Game1Tiles board = rules::drawGame1Tiles(ini, random);
            std::array<ItemNumber, 9> shown {};
            for (int position = 1; position <= 8; ++position)
                shown[position] = {board.categories[position], board.items[position]};
            for (int task = 0; task < 5; ++task) {
                const rules::Game1Sample sample = rules::drawGame1Sample(board.categories, shown, ini, random);
                const int position = sample.answerTile <= 4 ? sample.answerTile : sample.answerTile - 1;
                ASSERT_EQ(shown[position].category, sample.item.category);
                if (count == 1)
                    EXPECT_EQ(sample.item.item, 1);
                else
                    EXPECT_NE(sample.item.item, shown[position].item) << "seed " << seed;
                EXPECT_GE(sample.item.item, 1);
                EXPECT_LE(sample.item.item, count);
                shown[position] = sample.item; // a right answer copies the sample onto the tile
            }
        }
    }
}
