// A seeded random player drives the whole window through many tasks of all
// four games: hovers, right and wrong clicks, Back in the middle of plays,
// presses inside the half-second delay, picks inside game 2's pause, Change
// pressed twice. After every event the window's state must still make sense.
// PG_ENDURANCE_TASKS sets how many solved boards the run plays (300 by
// default; scripts/endurance.sh runs 10,000 under the sanitizers).

#include "games/game_play_test.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>

namespace {

// Written as Repeat for all four games, so it is also the highest count of remaining tasks a game
// screen may show.
constexpr int kRepeat = 3;
// Pixels a picked tile gains on each side, so one pick makes it 16 wider and 16 higher.
constexpr int kPickGrowth = 8;

// An unset variable, text that is no number, zero and negative values all fall back to the
// default.
int tasksWanted()
{
    bool ok = false;
    const int wanted = qEnvironmentVariableIntValue("PG_ENDURANCE_TASKS", &ok);
    return ok && wanted > 0 ? wanted : 300;
}

class EnduranceTest : public GamePlayTest {
protected:
    // As the program runs: the catalogue is decoded in the background.
    EnduranceTest() { predecodeCatalogue = true; }

    // The fixed seed repeats the same sequence of rolls in each run with the same standard
    // library; how the distribution maps them to a range is up to that library.
    std::mt19937 dice {20261215};
    long events = 0;
    long solved = 0;
    // Indexed by game number, so element 0 stays unused.
    std::array<int, 5> playsFinished {};
    std::array<int, 5> boardsSolved {};
    // Set on the first Yes for game 2 and never cleared: from then on its tile sizes are checked
    // on whatever screen is shown.
    bool game2Started = false;

    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice); }
    bool chance(int percent) { return roll(100) < percent; }

    // The game whose screen is shown, 0 for none.
    int shownGame()
    {
        for (int game = 1; game <= 4; ++game) {
            if (!w().panel(QStringLiteral("paGame%1").arg(game)).isHidden())
                return game;
        }
        return 0;
    }

    // Game 2 keeps both tiles of its pair in one number, the second as the decimal digit: 4.6
    // means tiles 4 and 6. Rounding is needed because (4.6 - 4) * 10 comes out just below 6 and
    // would truncate to 5.
    std::pair<int, int> pairTiles()
    {
        const int first = static_cast<int>(w().Answer);
        return {first, static_cast<int>(std::lround((w().Answer - first) * 10))};
    }

    // One event as the player makes it, then the paints it causes and the
    // checks of every invariant.
    template <typename Event> void play(const char* what, Event event)
    {
        // Taken before the event, which may leave the game's screen; the counts below then still
        // go to the game that was being played.
        const int game = shownGame();
        const int tasksBefore = game ? tasksRemaining(game) : 0;
        event();
        QCoreApplication::processEvents();
        ++events;
        if (game && tasksRemaining(game) < tasksBefore) {
            ++solved;
            ++boardsSolved[game];
        }
        // Back also leaves the screen, so a play counts as finished only when no task remains and
        // the OK of the result is there.
        if (game && shownGame() == 0 && tasksRemaining(game) == 0 && !img(QStringLiteral("imOk")).isHidden())
            ++playsFinished[game];
        SCOPED_TRACE(testing::Message() << "event " << events << ": " << what);
        checkInvariants();
    }

    // When the picture is hidden nothing is clicked, yet the surrounding play still counts an
    // event and checks the window.
    void clickIfShown(const QString& name)
    {
        if (img(name).isVisible())
            click(name);
    }

    void checkInvariants()
    {
        // The names of visible screens are joined by commas, so no comma together with a non-empty
        // text means exactly one screen.
        ASSERT_EQ(visibleScreen().count(QLatin1Char(',')), 0) << visibleScreen().toStdString();
        ASSERT_FALSE(visibleScreen().isEmpty());
        const int pending = w().timer(QStringLiteral("tmBPress")).tag;
        ASSERT_GE(pending, 0);
        ASSERT_LE(pending, 11);
        if (game2Started)
            checkPickEnlargements();
        const int game = shownGame();
        if (game == 0)
            return;
        const int tasks = tasksRemaining(game);
        ASSERT_GE(tasks, 1) << "a game screen shows after its last task";
        ASSERT_LE(tasks, kRepeat);
        const int answer = static_cast<int>(w().Answer);
        // Tile 5 is the sample in the middle and can't be the answer; the answer shows another
        // tile of the sample's category.
        if (game == 1) {
            ASSERT_GE(answer, 1);
            ASSERT_LE(answer, 9);
            ASSERT_NE(answer, 5);
            ASSERT_EQ(shownItem(tileName(1, answer)).first, shownItem(QStringLiteral("imGame15")).first);
        }
        if (game == 2) {
            const auto [first, second] = pairTiles();
            ASSERT_NE(first, second);
            ASSERT_EQ(shownItem(tileName(2, first)), shownItem(tileName(2, second)));
            ASSERT_NE(shownItem(tileName(2, first)).first, 0);
            std::set<std::pair<int, int>> pictures;
            for (int tile = 1; tile <= 9; ++tile)
                pictures.insert(shownItem(tileName(2, tile)));
            ASSERT_EQ(pictures.size(), 8u) << "one pair and seven single pictures";
        }
        if (game == 3) {
            ASSERT_GE(answer, 1);
            ASSERT_LE(answer, 4);
            std::set<int> majority;
            for (int tile = 1; tile <= 4; ++tile) {
                if (tile != answer)
                    majority.insert(shownItem(tileName(3, tile)).first);
            }
            ASSERT_EQ(majority.size(), 1u);
            ASSERT_FALSE(majority.count(shownItem(tileName(3, answer)).first));
        }
        // While Change is visible, the spare category is on none of the four tiles. Once it has
        // been pressed and hidden, the answer is the tile that shows the spare category. The four
        // categories differ in both phases.
        if (game == 4) {
            ASSERT_GE(answer, 1);
            ASSERT_LE(answer, 4);
            const bool findPhase = img(QStringLiteral("imGame4Change")).isHidden();
            std::set<int> categories;
            for (int tile = 1; tile <= 4; ++tile)
                categories.insert(shownItem(tileName(4, tile)).first);
            ASSERT_EQ(categories.size(), 4u);
            if (findPhase)
                ASSERT_EQ(shownItem(tileName(4, answer)).first, w().SpareCategory);
            else
                ASSERT_FALSE(categories.count(w().SpareCategory));
        }
    }

    // Each tile of game 2 is as large as an unpicked one plus the growth of
    // every pick slot holding it; with both slots empty all nine are equal.
    void checkPickEnlargements()
    {
        // Two pick slots can enlarge at most two of the nine tiles, so the width shared by seven
        // or more is the unpicked size.
        std::map<int, int> widths;
        for (int tile = 1; tile <= 9; ++tile)
            widths[img(tileName(2, tile)).width()] += 1;
        int plain = 0;
        for (const auto& [width, count] : widths) {
            if (count >= 7)
                plain = width;
        }
        ASSERT_NE(plain, 0) << "fewer than seven tiles of one size";
        for (int tile = 1; tile <= 9; ++tile) {
            // Each slot adds 16: a tile held by one slot is 16 larger, and one held by both is 32
            // larger.
            const int growth = 2 * kPickGrowth * ((w().Pick1 == tile) + (w().Pick2 == tile));
            ASSERT_EQ(img(tileName(2, tile)).width(), plain + growth) << "tile " << tile;
            ASSERT_EQ(img(tileName(2, tile)).height(), plain + growth) << "tile " << tile;
        }
    }

    void waitSome()
    {
        // Often less than the half-second delay, so the next press lands inside it.
        const int ms = chance(50) ? roll(500) : 500 + roll(700);
        play("wait", [&] { advance(ms); });
    }

    void hoverSomewhere()
    {
        static const char* const targets[] = {
            "imMenu",        "imGame1Sel", "imGame2Sel", "imGame3Sel",  "imGame4Sel",  "imClose1",    "imYes",
            "imNo",          "imOk",       "imInfo",     "imGame1Back", "imGame2Back", "imGame3Back", "imGame4Back",
            "imGame4Change", "imGame1",    "imGame2",    "imGame3",     "imGame4",     "imGame21"};
        const QString target = QString::fromLatin1(targets[roll(std::size(targets))]);
        if (img(target).isVisible())
            play("hover", [&] { hover(target); });
    }

    void onGameScreen(int game)
    {
        // Roughly 3 in 100 moves go Back, 12 try a random tile, right or wrong, and the other 85
        // make the right move, so that most plays can reach their last task.
        const int dice100 = roll(100);
        if (dice100 < 3) {
            play("back", [&] { clickIfShown(QStringLiteral("imGame%1Back").arg(game)); });
            return;
        }
        if (dice100 < 15) {
            const int tile = game <= 2 ? 1 + roll(9) : 1 + roll(4);
            if (!(game == 1 && tile == 5))
                play("any tile", [&] { clickIfShown(tileName(game, tile)); });
            return;
        }
        if (game == 1)
            play("solve 1", [&] { clickIfShown(tileName(1, static_cast<int>(w().Answer))); });
        if (game == 2) {
            const auto [first, second] = pairTiles();
            // The slot whose turn it is gets the next pick, so the other one holds the latest.
            // Choosing the pair's other tile completes it; after a wrong pick this starts over
            // with the first. With the pair 3 and 7 and a last pick of 5, it clicks 3, and 7 the
            // next time.
            const int lastPick = w().PickTurn == 1 ? w().Pick2 : w().Pick1;
            const int next = lastPick == first ? second : first;
            play("solve 2", [&] { clickIfShown(tileName(2, next)); });
        }
        if (game == 3)
            play("solve 3", [&] { clickIfShown(tileName(3, static_cast<int>(w().Answer))); });
        if (game == 4) {
            if (!img(QStringLiteral("imGame4Change")).isHidden()) {
                play("change", [&] { click(QStringLiteral("imGame4Change")); });
                // The first press may already have hidden the button, so the second only clicks if
                // it is still there.
                if (chance(20))
                    play("change again", [&] { clickIfShown(QStringLiteral("imGame4Change")); });
            } else {
                play("solve 4", [&] { clickIfShown(tileName(4, static_cast<int>(w().Answer))); });
            }
        }
    }

    void step()
    {
        // Hovering takes 15% of the steps and waiting 30% of the rest, about 25%; the remaining
        // 60% or so act on the screen shown.
        if (chance(15)) {
            hoverSomewhere();
            return;
        }
        if (chance(30)) {
            waitSome();
            return;
        }
        const int game = shownGame();
        if (game) {
            onGameScreen(game);
            return;
        }
        if (!w().panel(QStringLiteral("paMenu")).isHidden()) {
            const int chosen = 1 + roll(4);
            play("choose game", [&] { click(QStringLiteral("imGame%1Sel").arg(chosen)); });
            return;
        }
        // The information screen before a play, or the result after one.
        if (!img(QStringLiteral("imOk")).isHidden()) {
            play("ok", [&] { click(QStringLiteral("imOk")); });
            return;
        }
        if (chance(85)) {
            // The tag is the number of the game being announced. It has to be read before the
            // click, whose own checks already cover the tiles of game 2.
            if (w().panel(QStringLiteral("paInfo")).tag == 2)
                game2Started = true;
            play("yes", [&] { click(QStringLiteral("imYes")); });
        } else {
            play("no", [&] { click(QStringLiteral("imNo")); });
        }
    }
};

TEST_F(EnduranceTest, RandomPlayerKeepsEveryInvariantThroughManyTasks)
{
    // Eight categories are the fewest with which game 1 can be played.
    writeSkin(8, 8);
    for (int game = 1; game <= 4; ++game)
        ini.set(QStringLiteral("Game%1").arg(game), QStringLiteral("Repeat"), QString::number(kRepeat));
    writeIni();
    showWindow();
    const int wanted = tasksWanted();
    QElapsedTimer elapsed;
    elapsed.start();
    while (solved < wanted && !HasFatalFailure()) {
        step();
        // Solved boards alone would never end the loop if clicks stopped working; the default 300
        // tasks allow fewer than 60,000 events.
        ASSERT_LT(events, 200L * wanted) << "the player stopped making progress";
    }
    // A fatal assertion inside a helper returns only from that helper, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front().toStdString();
    // The total could be reached without one of the games, so each must have solved a board and
    // finished a play; this needs a run long enough for all four to come up.
    for (int game = 1; game <= 4; ++game) {
        EXPECT_GT(boardsSolved[game], 0) << "game " << game;
        EXPECT_GT(playsFinished[game], 0) << "game " << game;
    }
    std::printf("endurance: %ld tasks solved, %ld events, %.1f s; plays finished per game %d %d %d %d\n", solved,
                events, elapsed.elapsed() / 1000.0, playsFinished[1], playsFinished[2], playsFinished[3],
                playsFinished[4]);
}

} // namespace
