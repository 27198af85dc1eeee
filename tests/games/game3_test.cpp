// Game 3, odd one out: three pictures of one category and one of another.

#include "support/main_window_fixture.h"

#include <set>

// Draws 200 boards in one window and groups each board's four tiles by category, so the layout is
// checked whichever categories and tiles were drawn.
TEST_F(MainWindowTest, Game3BoardsHaveThreeOfOneCategoryAndTheOddOneAtTheAnswer)
{
    writeSkin(3, 4);
    showWindow();
    w().LayOutTiles(3);
    for (int board = 0; board < 200; ++board) {
        const int answer = w().Game3LoadPix();
        ASSERT_GE(answer, 1);
        ASSERT_LE(answer, 4);
        std::map<int, std::set<int>> itemsByCategory;
        for (int tile = 1; tile <= 4; ++tile) {
            const auto [category, item] = shownItem(QStringLiteral("imGame3%1").arg(tile));
            itemsByCategory[category].insert(item);
        }
        ASSERT_EQ(itemsByCategory.size(), 2u);
        const int oddCategory = shownItem(QStringLiteral("imGame3%1").arg(answer)).first;
        EXPECT_EQ(itemsByCategory[oddCategory].size(), 1u);
        for (const auto& [category, items] : itemsByCategory) {
            if (category != oddCategory) {
                // The items sit in a set, so a picture shown twice would give 2 here. Three
                // distinct items also account for three of the four tiles, leaving exactly one for
                // the odd category.
                EXPECT_EQ(items.size(), 3u) << "three different pictures of the majority category";
            }
        }
    }
}

TEST_F(MainWindowTest, Game3PlayThroughCountsRightClicksOnlyAndEndsOnTheResultScreen)
{
    writeSkin(2, 3);
    showWindow();
    startPlay(3);
    ASSERT_EQ(visibleScreen(), "paGame3");
    ASSERT_TRUE(w().timer("tmMain").enabled());
    for (int task = 3; task >= 1; --task) {
        const int answer = static_cast<int>(w().Answer);
        // Takes the next tile, wrapping round: answer 3 gives 4 and answer 4 gives 1, so for
        // answers 1 to 4 it never equals the answer.
        const int wrong = answer % 4 + 1;
        const auto boardBefore = shownItem(QStringLiteral("imGame3%1").arg(wrong));
        click(QStringLiteral("imGame3%1").arg(wrong));
        EXPECT_EQ(w().panel("paGame3").tag, task) << "a wrong click changes nothing";
        EXPECT_EQ(shownItem(QStringLiteral("imGame3%1").arg(wrong)), boardBefore);
        // One second passes per task, and the three tasks add up to the 3 seconds expected in the
        // result text.
        advance(1000);
        click(QStringLiteral("imGame3%1").arg(answer));
        EXPECT_EQ(w().panel("paGame3").tag, task - 1);
    }
    EXPECT_EQ(visibleScreen(), "paInfo");
    EXPECT_FALSE(w().timer("tmMain").enabled());
    EXPECT_EQ(w().label("laResult").text(), "Время: 3 сек. Отлично!");
    EXPECT_FALSE(img("imOk").isHidden());
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MainWindowTest, Game3WithATooSmallCatalogueSaysWhatItNeedsAndDoesNotStart)
{
    const struct {
        int categories, items;
        const char* message;
    } cases[] = {
        {1, 5, "Odd one out needs at least 2 categories; the catalogue has 1"},
        {0, 5, "Odd one out needs at least 2 categories; the catalogue has 0"},
        {3, 2, "Odd one out needs at least 3 pictures in every category; category"},
    };
    for (const auto& c : cases) {
        writeSkin(c.categories, c.items);
        // The zero case removes the key altogether, so a missing CategoryCount must count as 0
        // categories.
        if (c.categories == 0) {
            ini.remove("Main", "CategoryCount");
            writeIni();
        }
        showWindow();
        // Cleared after the window is shown, so the single message expected below comes from the
        // attempt to start.
        errors.messages.clear();
        w().panel("paInfo").tag = 3;
        w().ShowPanel(5);
        click("imYes");
        advance(500);
        ASSERT_EQ(errors.messages.size(), 1u);
        // Only the beginning is compared, because the third message goes on after "category" with
        // text the table leaves open.
        EXPECT_TRUE(errors.messages[0].startsWith(c.message)) << errors.messages[0].toStdString();
        EXPECT_EQ(visibleScreen(), "paInfo");
        EXPECT_FALSE(w().timer("tmMain").enabled());
    }
}

// No right click is made: with no tasks to solve, even a wrong click leads to the result screen,
// whereas with tasks remaining it changes nothing.
TEST_F(MainWindowTest, Game3RepeatOfZeroEndsAtTheFirstWrongClick)
{
    writeSkin(2, 3);
    ini.set("Game3", "Repeat", "0");
    writeIni();
    showWindow();
    startPlay(3);
    const int wrong = static_cast<int>(w().Answer) % 4 + 1;
    click(QStringLiteral("imGame3%1").arg(wrong));
    EXPECT_EQ(visibleScreen(), "paInfo");
}
