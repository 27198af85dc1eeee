// The frame every game shares: the tile grid, the seconds counter, the end
// rule and the verdict of the result screen.

#include "support/main_window_fixture.h"

namespace {

struct GridCase {
    int game;
    int size;
    std::vector<int> tops; // by row
    std::vector<int> lefts; // by column
};

void expectGrid(T_Main& window, const GridCase& c)
{
    const int columns = c.game <= 2 ? 3 : 2;
    const int tiles = columns * columns;
    for (int tile = 1; tile <= tiles; ++tile) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << " tile " << tile);
        const QRect bounds = window.image(QStringLiteral("imGame%1%2").arg(c.game).arg(tile)).geometry();
        const int row = (tile - 1) / columns;
        const int column = (tile - 1) % columns;
        EXPECT_EQ(bounds, QRect(c.lefts[column], c.tops[row], c.size, c.size));
    }
}

} // namespace

// The tiles stand above the Back button at the height it gets when its screen
// is prepared, also at a game's first play, before that screen was ever
// prepared and while the button still has its design height of 50 pixels.
TEST_F(MainWindowTest, TileGridsStandAboveTheBackButtonFromTheFirstPlay)
{
    writeSkin();
    showWindow(); // a window of 1476 by 1063, whose Back buttons are 81 pixels high
    const GridCase grids[] = {
        {1, 247, {100, 367, 634}, {348, 615, 881}},
        {2, 247, {100, 367, 634}, {348, 615, 881}},
        {3, 381, {100, 501}, {347, 748}},
        {4, 381, {100, 501}, {347, 748}},
    };
    for (const GridCase& c : grids) {
        ASSERT_EQ(w().image(QStringLiteral("imGame%1Back").arg(c.game)).height(), 50);
        w().LayOutTiles(c.game);
        expectGrid(w(), c);
        w().ShowPanel(c.game);
        w().LayOutTiles(c.game);
        expectGrid(w(), c);
    }
}

// At the first play of each game the bottom row of tiles ends above the Back
// button, and in game 4 above the Change button.
TEST_F(MainWindowTest, TheFirstPlayOfEachGameLeavesTheBottomRowClear)
{
    writeSkin();
    showWindow();
    for (int game = 1; game <= 4; ++game) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        startPlay(game);
        const int lastTile = game <= 2 ? 9 : 4;
        const QRect bottom = w().image(QStringLiteral("imGame%1%2").arg(game).arg(lastTile)).geometry();
        EXPECT_LT(bottom.bottom(), w().image(QStringLiteral("imGame%1Back").arg(game)).geometry().top());
        if (game == 4) {
            EXPECT_LT(bottom.bottom(), w().image(QStringLiteral("imGame4Change")).geometry().top());
        }
        w().ShowPanel(0);
    }
}

TEST_F(MainWindowTest, VerdictFollowsTheTwoInclusiveLimits)
{
    writeSkin();
    showWindow();
    const struct {
        int time1, time2, seconds;
        const char* verdict;
    } cases[] = {
        {10, 20, 0, "Отлично!"},       {10, 20, 10, "Отлично!"}, {10, 20, 11, "Хорошо!"},    {10, 20, 20, "Хорошо!"},
        {10, 20, 21, "Попробуй ещё."}, {0, 0, 0, "Отлично!"},    {0, 0, 1, "Попробуй ещё."}, {20, 10, 5, "Отлично!"},
        {20, 10, 15, "Попробуй ещё."}, // the middle verdict never shows
    };
    for (const auto& c : cases) {
        ini.set("Game2", "Time1", QString::number(c.time1)).set("Game2", "Time2", QString::number(c.time2));
        writeIni();
        w().Seconds = c.seconds;
        w().ShowGameResult(2);
        EXPECT_EQ(w().label("laResult").text(), QStringLiteral("Время: %1 сек. %2").arg(c.seconds).arg(c.verdict));
        EXPECT_EQ(visibleScreen(), "paInfo");
        EXPECT_TRUE(img("imYes").isHidden());
        EXPECT_TRUE(img("imNo").isHidden());
        EXPECT_FALSE(img("imOk").isHidden());
    }
    // A missing verdict leaves the text ending after the seconds.
    ini.remove("Main", "Result1");
    writeIni();
    w().Seconds = 3;
    w().ShowGameResult(1);
    EXPECT_EQ(w().label("laResult").text(), "Время: 3 сек. ");
}

TEST_F(MainWindowTest, SecondsCountWhileAPlayRunsAndKeepCountingAfterBack)
{
    writeSkin(2, 3);
    showWindow();
    startPlay(3);
    ASSERT_EQ(visibleScreen(), "paGame3");
    EXPECT_EQ(w().Seconds, 0);
    EXPECT_EQ(w().panel("paGame3").tag, 3);
    advance(3000);
    EXPECT_EQ(w().Seconds, 3);
    click("imGame3Back");
    advance(500);
    EXPECT_EQ(visibleScreen(), "paMenu");
    advance(2000);
    EXPECT_EQ(w().Seconds, 5);
    EXPECT_TRUE(w().timer("tmMain").enabled());
}

TEST_F(MainWindowTest, RightAnswerLowersTheTasksRemainingAlsoAtThe32BitLimits)
{
    // From the lowest 32-bit count a right answer wraps round to the highest,
    // and the play goes on in every game.
    const auto answerRight = [this](int game) {
        const int answer = static_cast<int>(w().Answer);
        switch (game) {
        case 2:
            click(QStringLiteral("imGame2%1").arg(answer));
            click(QStringLiteral("imGame2%1").arg(qRound((w().Answer - answer) * 10)));
            return;
        case 4:
            click("imGame4Change");
            advance(500);
            break;
        }
        click(QStringLiteral("imGame%1%2").arg(game).arg(answer));
    };
    const struct {
        const char* repeat;
        int after;
    } cases[] = {
        {"-2147483648", 2147483647},
        {"2147483647", 2147483646},
    };
    writeSkin();
    showWindow();
    for (const auto& c : cases) {
        for (int game = 1; game <= 4; ++game) {
            SCOPED_TRACE(testing::Message() << "Repeat " << c.repeat << ", game " << game);
            ini.set(QStringLiteral("Game%1").arg(game), "Repeat", c.repeat);
            writeIni();
            startPlay(game);
            ASSERT_EQ(visibleScreen(), QStringLiteral("paGame%1").arg(game));
            answerRight(game);
            EXPECT_EQ(w().panel(QStringLiteral("paGame%1").arg(game)).tag, c.after);
            EXPECT_EQ(visibleScreen(), QStringLiteral("paGame%1").arg(game));
            EXPECT_TRUE(w().timer("tmMain").enabled());
            click(QStringLiteral("imGame%1Back").arg(game));
            advance(500);
        }
    }
    EXPECT_TRUE(errors.messages.empty());
}
