#include "games/game_play_test.h"

#include <QRect>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

class Game2Test : public GamePlayTest {
protected:
    QString tile(int number) { return tileName(2, number); }
    QRect bounds(int number) { return img(tile(number)).geometry(); }

    // The two tiles that show the same picture, in tile order.
    std::vector<int> pairTiles()
    {
        std::map<std::pair<int, int>, std::vector<int>> tilesByPicture;
        for (int number = 1; number <= 9; ++number)
            tilesByPicture[shownItem(tile(number))].push_back(number);
        for (const auto& [picture, tiles] : tilesByPicture) {
            if (tiles.size() == 2)
                return tiles;
        }
        return {};
    }
    int otherTile(const std::vector<int>& pair)
    {
        for (int number = 1; number <= 9; ++number) {
            if (number != pair[0] && number != pair[1])
                return number;
        }
        return 0;
    }
};

// Every board shows exactly one pair and seven further pictures, all
// different, and its code names the two pair tiles.
TEST_F(Game2Test, Game2BoardHasOnePairSevenDistinctPicturesAndTheMatchingCode)
{
    writeSkin(3, 8); // few categories, so they repeat on most boards
    showWindow();
    for (int seed = 1; seed <= 200; ++seed) {
        w().random().seed(seed);
        const double code = w().Game2LoadPix();
        std::map<std::pair<int, int>, int> timesShown;
        for (int number = 1; number <= 9; ++number)
            timesShown[shownItem(tile(number))] += 1;
        ASSERT_EQ(timesShown.size(), 8u) << "seed " << seed;
        int pairs = 0;
        for (const auto& [picture, times] : timesShown) {
            EXPECT_NE(picture.first, 0);
            pairs += times == 2 ? 1 : 0;
        }
        EXPECT_EQ(pairs, 1) << "seed " << seed;

        const int first = static_cast<int>(code);
        const int second = static_cast<int>(std::lround((code - first) * 10));
        EXPECT_EQ((std::set<int> {first, second}), (std::set<int> {pairTiles()[0], pairTiles()[1]})) << "seed " << seed;
    }
    EXPECT_TRUE(errors.messages.empty());
}

// IsNewPicture compares a picture with the earlier ones by category and item.
TEST_F(Game2Test, Game2IsNewPictureNeedsBothCategoryAndItemToRepeat)
{
    NumberList categories {};
    NumberList items {};
    const std::pair<int, int> pictures[] = {{1, 1}, {1, 2}, {2, 1}, {1, 2}, {2, 2}};
    for (int k = 1; k <= 5; ++k) {
        categories[k] = pictures[k - 1].first;
        items[k] = pictures[k - 1].second;
    }
    const bool expected[] = {true, true, true, false, true};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(T_Main::IsNewPicture(categories, items, k), expected[k - 1]) << "index " << k;
}

// A category with exactly as many pictures as the board draws from it gives
// boards: one category of eight pictures shows all eight every time.
TEST_F(Game2Test, Game2OneCategoryWithEightPicturesShowsAllOfThem)
{
    writeSkin(1, 8);
    showWindow();
    for (int seed = 1; seed <= 20; ++seed) {
        w().random().seed(seed);
        w().Game2LoadPix();
        std::set<std::pair<int, int>> shownPictures;
        for (int number = 1; number <= 9; ++number)
            shownPictures.insert(shownItem(tile(number)));
        EXPECT_EQ(shownPictures.size(), 8u);
    }
    EXPECT_TRUE(errors.messages.empty());
}

// A play: a wrong pick counts nothing, the pair in either order counts one
// task at once, the next board comes after the delay, and the last solve
// shows the result at once.
TEST_F(Game2Test, Game2PlayThroughWithRightAndWrongPicksReachesTheResult)
{
    writeSkin(8, 8);
    showWindow();
    startPlay(2);
    ASSERT_EQ(visibleScreen(), QStringLiteral("paGame2"));
    ASSERT_EQ(tasksRemaining(2), 3);

    for (int task = 3; task >= 1; --task) {
        const std::vector<int> pair = pairTiles();
        ASSERT_EQ(pair.size(), 2u);
        click(tile(otherTile(pair)));
        click(tile(pair[1]));
        EXPECT_EQ(tasksRemaining(2), task) << "a wrong pick with one pair tile";
        // Later picks first, so the slots hold the pair in the other order.
        click(tile(pair[0]));
        EXPECT_EQ(tasksRemaining(2), task - 1);
        if (task > 1) {
            EXPECT_EQ(visibleScreen(), QStringLiteral("paGame2"));
            advance(500);
            EXPECT_EQ(w().Pick1, 0);
            EXPECT_EQ(w().Pick2, 0);
        }
    }
    EXPECT_EQ(visibleScreen(), QStringLiteral("paInfo"));
    EXPECT_FALSE(secondsRunning());
    EXPECT_TRUE(resultText().startsWith(QStringLiteral("Время: "))) << resultText().toStdString();

    // The last pair's tiles are restored half a second later; no board is drawn.
    const auto lastBoard = shownItem(tile(1));
    const QRect laidOut = bounds(otherTile(pairTiles()));
    advance(500);
    for (int number : pairTiles())
        EXPECT_EQ(bounds(number).size(), laidOut.size());
    EXPECT_EQ(shownItem(tile(1)), lastBoard);
    EXPECT_TRUE(errors.messages.empty());
}

// Each slot holding a tile grows it by 8 pixels per side; leaving a slot
// shrinks it by as much, and a tile in both slots grows by 16.
TEST_F(Game2Test, Game2PicksEnlargeByEightPixelsPerSlotAndRestore)
{
    writeSkin(8, 8);
    showWindow();
    startPlay(2);
    // Picks that never complete the pair: two tiles outside it.
    const std::vector<int> pair = pairTiles();
    std::vector<int> others;
    for (int number = 1; number <= 9; ++number) {
        if (number != pair[0] && number != pair[1])
            others.push_back(number);
    }
    const int a = others[0];
    const int b = others[1];
    const QRect boundsA = bounds(a);
    const QRect boundsB = bounds(b);

    struct Step {
        int clicked;
        int growthA; // pixels per side
        int growthB;
    };
    const Step steps[] = {{a, 8, 0}, {a, 16, 0}, {b, 8, 8}, {b, 0, 16}, {a, 8, 8}};
    for (const Step& step : steps) {
        click(tile(step.clicked));
        EXPECT_EQ(bounds(a), boundsA.adjusted(-step.growthA, -step.growthA, step.growthA, step.growthA));
        EXPECT_EQ(bounds(b), boundsB.adjusted(-step.growthB, -step.growthB, step.growthB, step.growthB));
    }
    EXPECT_EQ(tasksRemaining(2), 3);
}

// The picks stay enlarged for the half second after a solve, then both tiles
// return to their bounds and a new board is drawn.
TEST_F(Game2Test, Game2SolvedPairIsRestoredAfterHalfASecond)
{
    writeSkin(8, 8);
    showWindow();
    startPlay(2);
    const std::vector<int> pair = pairTiles();
    const QRect first = bounds(pair[0]);
    const QRect second = bounds(pair[1]);
    const double oldCode = w().Answer;
    click(tile(pair[0]));
    click(tile(pair[1]));
    EXPECT_EQ(w().timer(QStringLiteral("tmBPress")).tag, 11);

    advance(499);
    EXPECT_EQ(bounds(pair[0]), first.adjusted(-8, -8, 8, 8));
    EXPECT_EQ(bounds(pair[1]), second.adjusted(-8, -8, 8, 8));
    EXPECT_EQ(w().Answer, oldCode);
    advance(1);
    EXPECT_EQ(bounds(pair[0]), first);
    EXPECT_EQ(bounds(pair[1]), second);
    EXPECT_EQ(w().Pick1, 0);
    EXPECT_EQ(w().Pick2, 0);
    EXPECT_EQ(pairTiles().size(), 2u);
    EXPECT_EQ(tasksRemaining(2), 2);
}

// A solved board counts once: picking its pair again before the next board
// comes counts no second task.
TEST_F(Game2Test, Game2ReclickAfterSolveDoesNotCountTheBoardTwice)
{
    writeSkin(8, 8);
    ini.set(QStringLiteral("Game2"), QStringLiteral("Repeat"), QStringLiteral("2"));
    writeIni();
    showWindow();
    startPlay(2);
    const std::vector<int> pair = pairTiles();
    click(tile(pair[0]));
    click(tile(pair[1]));
    ASSERT_EQ(tasksRemaining(2), 1);

    // Slot 1 holds the first pair tile; clicking it again pairs it with the
    // second once more.
    click(tile(pair[0]));
    click(tile(pair[1]));
    EXPECT_EQ(tasksRemaining(2), 1);
    EXPECT_EQ(visibleScreen(), QStringLiteral("paGame2"));

    // The next board counts again.
    advance(500);
    const std::vector<int> next = pairTiles();
    click(tile(next[0]));
    click(tile(next[1]));
    EXPECT_EQ(tasksRemaining(2), 0);
    EXPECT_EQ(visibleScreen(), QStringLiteral("paInfo"));
}

// A solve within half a second of a Back press replaces the pending Back: the
// pair step runs and the game screen stays.
TEST_F(Game2Test, Game2SolveAfterBackPressKeepsTheGameScreen)
{
    writeSkin(8, 8);
    showWindow();
    startPlay(2);
    const std::vector<int> pair = pairTiles();
    click(tile(pair[0]));
    click(QStringLiteral("imGame2Back"));
    advance(200);
    click(tile(pair[1]));
    advance(300);
    EXPECT_EQ(visibleScreen(), QStringLiteral("paGame2"));
    EXPECT_EQ(tasksRemaining(2), 2);
    EXPECT_EQ(w().Pick1, 0);
    EXPECT_EQ(w().Pick2, 0);
}

// A board that cannot be drawn from the catalogue is reported once, naming
// the game and the category, and the play does not start.
TEST_F(Game2Test, Game2TooSmallCatalogueIsReportedInsteadOfDrawingForever)
{
    struct Case {
        const char* what;
        int categories;
        int items;
        QString expected;
    };
    const Case cases[] = {
        {"one category of seven pictures, drawn eight times", 1, 7,
         QStringLiteral(
             "Find the pair needs at least 8 pictures in category 1, drawn 8 times on this board; it has 7")},
        {"a category without pictures", 1, 0,
         QStringLiteral("Find the pair needs at least 1 picture in category 1, drawn once on this board; it has 0")},
        {"no categories", 0, 8, QStringLiteral("Find the pair needs at least 1 category; the catalogue has 0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.messages.clear();
        ini = IniBuilder();
        writeSkin(c.categories, c.items);
        ini.set(QStringLiteral("Category"), QStringLiteral("Category1ItemsCount"), QString::number(c.items));
        writeIni();
        showWindow();
        startPlay(2);
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_EQ(errors.messages.front(), c.expected);
        EXPECT_NE(visibleScreen(), QStringLiteral("paGame2"));
        EXPECT_FALSE(secondsRunning());
    }
}

} // namespace
