#include "games/game_play_test.h"

#include <set>

namespace {

class Game4Test : public GamePlayTest {
protected:
    QString tile(int number) { return tileName(4, number); }
    platform::Image& change() { return img(QStringLiteral("imGame4Change")); }
    bool tilesVisible(bool visible)
    {
        for (int number = 1; number <= 4; ++number) {
            if (img(tile(number)).isHidden() == visible)
                return false;
        }
        return true;
    }
    int answer() { return static_cast<int>(w().Answer); }
    int wrongTile() { return answer() % 4 + 1; }
    // A click as the window receives it, also on a tile that is hidden.
    void clickTile(int number)
    {
        asEvent([&] { w().ButtonClick(&img(tile(number))); });
    }
    // Change, and the half second until the changed board shows.
    void pressChange()
    {
        click(QStringLiteral("imGame4Change"));
        advance(500);
    }
};

// Every board shows four different categories, the replacement comes from a
// fifth, and after the change only the answer tile shows something new: the
// replacement.
TEST_F(Game4Test, Game4BoardHasFiveDistinctCategoriesAndTheReplacementFromTheFifth)
{
    writeSkin(6, 3);
    showWindow();
    for (int seed = 1; seed <= 150; ++seed) {
        w().random().seed(seed);
        w().Answer = w().Game4LoadPix();
        ASSERT_GE(answer(), 1);
        ASSERT_LE(answer(), 4);
        std::set<int> categories;
        std::pair<int, int> before[5];
        for (int number = 1; number <= 4; ++number) {
            before[number] = shownItem(tile(number));
            categories.insert(before[number].first);
        }
        EXPECT_EQ(categories.size(), 4u) << "seed " << seed;
        EXPECT_EQ(categories.count(w().SpareCategory), 0u) << "seed " << seed;
        EXPECT_GE(w().SpareCategory, 1);
        EXPECT_LE(w().SpareCategory, 6);
        EXPECT_GE(w().SpareItem, 1);
        EXPECT_LE(w().SpareItem, 3);

        w().Game4ChangePress(&change());
        w().Game4ChangeStep();
        for (int number = 1; number <= 4; ++number) {
            const auto expected = number == answer() ? std::pair {w().SpareCategory, w().SpareItem} : before[number];
            EXPECT_EQ(shownItem(tile(number)), expected) << "seed " << seed << " tile " << number;
        }
    }
    EXPECT_TRUE(errors.messages.empty());
}

// Look, wait and find: tile clicks count only once the Change button is
// hidden; the tiles vanish for the half second after Change and come back
// with the replacement.
TEST_F(Game4Test, Game4PhasesIgnoreClicksUntilTheChangeIsShown)
{
    writeSkin(8, 4);
    showWindow();
    startPlay(4);
    ASSERT_EQ(visibleScreen(), QStringLiteral("paGame4"));

    // Look: the right tile does not count yet.
    EXPECT_TRUE(tilesVisible(true));
    EXPECT_FALSE(change().isHidden());
    click(tile(answer()));
    EXPECT_EQ(tasksRemaining(4), 3);

    // Wait: the tiles are hidden and clicks on them still do not count.
    const auto spare = std::pair {w().SpareCategory, w().SpareItem};
    click(QStringLiteral("imGame4Change"));
    EXPECT_TRUE(tilesVisible(false));
    EXPECT_EQ(shown(QStringLiteral("imGame4Change")), QStringLiteral("ChangeButtonPress.bmp"));
    clickTile(answer());
    EXPECT_EQ(tasksRemaining(4), 3);
    advance(499);
    EXPECT_TRUE(tilesVisible(false));

    // Find: the replacement shows and the Change button is gone.
    advance(1);
    EXPECT_TRUE(tilesVisible(true));
    EXPECT_TRUE(change().isHidden());
    EXPECT_EQ(change().tag, 0);
    EXPECT_EQ(shown(QStringLiteral("imGame4Change")), QStringLiteral("ChangeButton.bmp"));
    EXPECT_EQ(shownItem(tile(answer())), spare);

    // A wrong tile changes nothing; the right one counts and brings a new board.
    const double oldAnswer = w().Answer;
    click(tile(wrongTile()));
    EXPECT_EQ(tasksRemaining(4), 3);
    EXPECT_EQ(w().Answer, oldAnswer);
    EXPECT_TRUE(change().isHidden());
    click(tile(static_cast<int>(oldAnswer)));
    EXPECT_EQ(tasksRemaining(4), 2);
    EXPECT_FALSE(change().isHidden());
    EXPECT_TRUE(tilesVisible(true));
    EXPECT_TRUE(errors.messages.empty());
}

// A play of three tasks with wrong and right tiles ends on the result screen.
TEST_F(Game4Test, Game4PlayThroughWithRightAndWrongTilesReachesTheResult)
{
    writeSkin(8, 4);
    showWindow();
    startPlay(4);
    for (int task = 3; task >= 1; --task) {
        pressChange();
        click(tile(wrongTile()));
        EXPECT_EQ(tasksRemaining(4), task);
        click(tile(answer()));
        EXPECT_EQ(tasksRemaining(4), task - 1);
    }
    EXPECT_EQ(visibleScreen(), QStringLiteral("paInfo"));
    EXPECT_FALSE(secondsRunning());
    EXPECT_FALSE(change().isHidden());
    EXPECT_TRUE(resultText().startsWith(QStringLiteral("Время: "))) << resultText().toStdString();
    EXPECT_TRUE(errors.messages.empty());
}

// Leaving a play with Back while the tiles are hidden, a new play still
// begins with the four tiles shown.
TEST_F(Game4Test, Game4BackDuringTheWaitThenANewPlayShowsTheTiles)
{
    writeSkin(8, 4);
    showWindow();
    startPlay(4);
    click(QStringLiteral("imGame4Change"));
    click(QStringLiteral("imGame4Back"));
    advance(500);
    ASSERT_EQ(visibleScreen(), QStringLiteral("paMenu"));
    ASSERT_TRUE(tilesVisible(false));

    startPlay(4);
    EXPECT_EQ(visibleScreen(), QStringLiteral("paGame4"));
    EXPECT_TRUE(tilesVisible(true));
    EXPECT_FALSE(change().isHidden());
}

// A catalogue that cannot give five different categories, or a drawn
// category without pictures, is reported once, naming the game, and the play
// does not start.
TEST_F(Game4Test, Game4TooSmallCatalogueIsReportedInsteadOfDrawingForever)
{
    struct Case {
        const char* what;
        int categories;
        int items;
        QString expected;
    };
    const Case cases[] = {
        {"four categories", 4, 3, QStringLiteral("What changed needs at least 5 categories; the catalogue has 4")},
        {"two categories", 2, 3, QStringLiteral("What changed needs at least 5 categories; the catalogue has 2")},
        {"categories without pictures", 5, 0, QStringLiteral("What changed needs at least 1 picture in category ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.messages.clear();
        ini = IniBuilder();
        writeSkin(c.categories, c.items);
        showWindow();
        startPlay(4);
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_TRUE(errors.messages.front().startsWith(c.expected)) << errors.messages.front().toStdString();
        EXPECT_NE(visibleScreen(), QStringLiteral("paGame4"));
        EXPECT_FALSE(secondsRunning());
    }
}

} // namespace
