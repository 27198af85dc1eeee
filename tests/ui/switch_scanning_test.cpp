// One-switch scanning: with [Access] ScanInterval the focus moves by itself
// and Space, Enter or a click anywhere selects what it rests on.

#include "ui/access_test.h"

#include <cmath>

namespace {

// Fixture for playing with one switch. The first press only starts the scanning by focusing the
// first item; later presses select whatever has the focus, so tests let time pass until the wanted
// item is reached and then press.
class SwitchScanningTest : public AccessTest {
protected:
    // Writes the key before the window is shown; nullptr leaves it out of the settings altogether.
    void scanEvery(const char* interval)
    {
        writeSkin();
        if (interval)
            setAccess("ScanInterval", interval);
        showWindow();
    }

    // Waits, one scan step at a time, for the focus to reach `item`, then
    // presses the switch.
    void selectWhenFocused(const QString& item, int intervalMs = 1000)
    {
        // The focus is checked before any waiting, so an item already focused is pressed at once.
        // intervalMs has to match the scan interval, or the wait could step over the item. The
        // limit of 20 steps turns an item that is never reached into a failure instead of an
        // endless loop.
        for (int step = 0; step < 20 && focused() != item; ++step)
            advance(intervalMs);
        // A failed ASSERT leaves only this helper: the switch is not pressed, but the calling test
        // goes on.
        ASSERT_EQ(focused(), item) << "the scanning never reached it";
        key(Qt::Key_Space);
    }
};

struct OffCase {
    const char* name;
    const char* value; // nullptr: no key
};

class ScanningOff : public SwitchScanningTest, public ::testing::WithParamInterface<OffCase> {};

} // namespace

TEST_F(SwitchScanningTest, FocusMovesEveryIntervalFromTheFirstPressAndWraps)
{
    scanEvery("1000");
    advance(5000);
    EXPECT_EQ(focused(), "") << "nothing moves before the first press";
    EXPECT_FALSE(access().scanning());
    key(Qt::Key_Space);
    EXPECT_EQ(focused(), "imGame1Sel");
    EXPECT_EQ(shown("imGame1Sel"), "Game1ButtonOver.bmp");
    // 999 ms and then 1 ms pin the move to exactly one interval after the press.
    advance(999);
    EXPECT_EQ(focused(), "imGame1Sel");
    advance(1);
    EXPECT_EQ(focused(), "imGame2Sel");
    EXPECT_EQ(shown("imGame1Sel"), "Game1Button.bmp");
    advance(2000);
    EXPECT_EQ(focused(), "imGame4Sel");
    advance(1000);
    EXPECT_EQ(focused(), "imGame1Sel") << "Close is left out of the scanning";
    EXPECT_FALSE(w().timer("tmBPress").enabled()) << "scanning alone presses nothing";
}

struct CloseCase {
    const char* name;
    const char* scanClose; // nullptr: no key
    bool scanned;
};

class ScanClose : public SwitchScanningTest, public ::testing::WithParamInterface<CloseCase> {};

// Six stops are enough to see the wrap. Without Close they are games 1, 2, 3, 4, 1, 2, and Backtab
// from game 2 gives game 1. With Close they are 1, 2, 3, 4, Close, 1, and Backtab from game 1
// gives Close. Both results are order[4] of the doubled list.
TEST_P(ScanClose, CloseIsScannedOnlyWhenKeptInAndTheKeysFollowTheSameOrder)
{
    writeSkin();
    setAccess("ScanInterval", "1000");
    if (GetParam().scanClose)
        setAccess("ScanClose", GetParam().scanClose);
    showWindow();
    key(Qt::Key_Space);
    QStringList visited = {focused()};
    for (int step = 0; step < 5; ++step) {
        advance(1000);
        visited << focused();
    }
    QStringList order = {"imGame1Sel", "imGame2Sel", "imGame3Sel", "imGame4Sel"};
    if (GetParam().scanned)
        order << "imClose";
    order += order;
    EXPECT_EQ(visited, order.mid(0, 6));
    key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), order[4]);
}

INSTANTIATE_TEST_SUITE_P(Values, ScanClose,
                         ::testing::Values(CloseCase {"missing", nullptr, false}, CloseCase {"zero", "0", false},
                                           CloseCase {"one", "1", true}, CloseCase {"two", "2", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchScanningTest, EscapeOnTheMenuClosesWhenScanningLeavesCloseOut)
{
    // The adult's way out, as a click is the switch; without scanning Escape
    // on the menu does nothing (see the keyboard tests).
    scanEvery("1000");
    key(Qt::Key_Space);
    key(Qt::Key_Escape);
    // The tag tells which button is being pressed: 5 is Close, as 2 and 3 in the tests below are
    // the buttons of those games.
    EXPECT_EQ(w().timer("tmBPress").tag, 5);
    EXPECT_FALSE(img("imClose3").isHidden());
}

TEST_F(SwitchScanningTest, IntervalsTooShortToFollowAreTakenAsTheShortestUsable)
{
    scanEvery("50");
    key(Qt::Key_Return);
    // An interval of 50 ms is raised to 200: the focus still rests at 199 ms and moves at 200.
    advance(199);
    EXPECT_EQ(focused(), "imGame1Sel");
    advance(1);
    EXPECT_EQ(focused(), "imGame2Sel");
}

TEST_P(ScanningOff, FocusStaysWhereTheKeysPutIt)
{
    scanEvery(GetParam().value);
    // With nothing focused, Space puts the focus on the first item here too; what differs from
    // scanning is that ten seconds later it is still there.
    key(Qt::Key_Space);
    advance(10000);
    EXPECT_EQ(focused(), "imGame1Sel");
    EXPECT_FALSE(access().scanning());
    click("imGame2Sel");
    EXPECT_EQ(w().timer("tmBPress").tag, 2) << "without scanning a click presses what it lands on";
}

INSTANTIATE_TEST_SUITE_P(Values, ScanningOff,
                         ::testing::Values(OffCase {"missing", nullptr}, OffCase {"zero", "0"},
                                           OffCase {"negative", "-1500"}, OffCase {"not_a_number", "fast"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwitchScanningTest, ClickAnywhereSelectsTheFocusedItemAndANewScreenStartsAfresh)
{
    scanEvery("1000");
    click("imMenu");
    EXPECT_EQ(focused(), "imGame1Sel") << "the first switch press starts the scanning";
    EXPECT_FALSE(w().timer("tmBPress").enabled());
    advance(2000);
    ASSERT_EQ(focused(), "imGame3Sel");
    click("imGame1Sel"); // wherever the pointer is, the switch selects the focused item
    EXPECT_EQ(w().timer("tmBPress").tag, 3);
    EXPECT_EQ(shown("imGame3Sel"), "Game3ButtonPress.bmp");
    EXPECT_EQ(shown("imGame1Sel"), "Game1Button.bmp");
    advance(500);
    EXPECT_EQ(visibleScreen(), "paInfo");
    EXPECT_EQ(focused(), "") << "the new screen is shown before anything on it is focused";
    // Once running, the scanning carries over to the new screen without another starting press,
    // but a full interval passes before the first item is focused. A switch press held over from
    // the old screen thus finds nothing selected yet.
    advance(999);
    EXPECT_EQ(focused(), "");
    advance(1);
    EXPECT_EQ(focused(), "imYes");
}

TEST_F(SwitchScanningTest, OneSwitchPlaysEveryGameFromTheMenuToTheResultAndBack)
{
    // Only the switch (Space) and the passing of time: each game is chosen,
    // started, solved to its result and left with Ok.
    scanEvery("1000");
    // This press only starts the scanning. It is needed once, as the scanning goes on through all
    // the screens that follow.
    key(Qt::Key_Space);
    for (int game = 1; game <= 4; ++game) {
        SCOPED_TRACE(game);
        selectWhenFocused(QStringLiteral("imGame%1Sel").arg(game));
        advance(500);
        selectWhenFocused("imYes");
        advance(500);
        ASSERT_EQ(visibleScreen(), QStringLiteral("paGame%1").arg(game));
        for (int task = 0; task < 3; ++task) {
            // Read anew for each task, because every solved board brings another answer.
            const int answer = static_cast<int>(w().Answer);
            if (game == 2) {
                // Game 2 keeps its two tiles in one number, the first as the whole part and the
                // second as the first decimal: 2.3 means tiles 2 and 3. The subtraction can leave
                // slightly less than 0.3, which a plain cast would turn into tile 2, so the value
                // is rounded.
                const int second = static_cast<int>(std::lround((w().Answer - answer) * 10));
                selectWhenFocused(tileName(2, answer));
                selectWhenFocused(tileName(2, second));
                advance(500); // the next board follows the solved one after half a second
            } else if (game == 4) {
                // Game 4 is answered only after Change has been pressed and its half second has
                // passed; the answer read before that still holds.
                selectWhenFocused("imGame4Change");
                advance(500);
                selectWhenFocused(tileName(4, answer));
            } else {
                selectWhenFocused(tileName(game, answer));
            }
        }
        // Three right answers end the play in each game, so the result screen must be up by now.
        ASSERT_EQ(visibleScreen(), "paInfo");
        EXPECT_TRUE(resultText().startsWith("Время: "));
        selectWhenFocused("imOk");
        advance(500);
        ASSERT_EQ(visibleScreen(), "paMenu");
    }
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(SwitchScanningTest, AScannedButtonIsFramedAsStronglyAsATileAndAKeyFocusedOneIsNot)
{
    // The hovered look alone is easily missed from afar; without scanning the
    // buttons keep the look they always had.
    scanEvery("1000");
    key(Qt::Key_Space);
    ASSERT_EQ(focused(), "imGame1Sel");
    EXPECT_EQ(framedTile(), "imGame1Sel");
    advance(1000);
    EXPECT_EQ(framedTile(), "imGame2Sel") << "the frame moves with the scanning";

    window.reset();
    ini.remove("Access", "ScanInterval");
    writeIni();
    showWindow();
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "imGame1Sel");
    EXPECT_EQ(framedTile(), QString());
}

TEST_F(SwitchScanningTest, TheSwitchHeldOnTheMenuEndsTheProgramAndAShortPressChooses)
{
    // Close cannot be clicked while a click is the switch: holding it is the
    // adult's way out, a press of a moment still chooses what is focused.
    scanEvery("1000");
    key(Qt::Key_Space);
    ASSERT_EQ(focused(), "imGame1Sel");
    QTest::mousePress(&img("imMenu"), Qt::LeftButton);
    advance(PlayerAccess::kLongPressMs - 1);
    EXPECT_EQ(focused(), "imGame1Sel") << "the focus waits while the switch is down";
    EXPECT_FALSE(w().timer("tmBPress").enabled());
    advance(1);
    EXPECT_EQ(w().timer("tmBPress").tag, 5) << "Close is pressed";
    QTest::mouseRelease(&img("imMenu"), Qt::LeftButton);
    EXPECT_EQ(w().timer("tmBPress").tag, 5) << "the release chooses nothing";
    advance(500);
    EXPECT_FALSE(w().isVisible()) << "the program ended";

    window.reset();
    showWindow();
    key(Qt::Key_Space);
    QTest::mousePress(&img("imMenu"), Qt::LeftButton);
    advance(200);
    QTest::mouseRelease(&img("imMenu"), Qt::LeftButton);
    EXPECT_EQ(w().timer("tmBPress").tag, 1) << "a short press chooses the focused game";
    advance(PlayerAccess::kLongPressMs);
    EXPECT_EQ(visibleScreen(), "paInfo");
}
