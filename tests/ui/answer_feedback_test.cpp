// A right or a wrong choice answered on the screen: a brief mark on the
// chosen tile with [Main] Feedback=1, nothing without it.

#include "config/feedback_settings.h"
#include "ui/access_test.h"
#include "ui/answer_feedback.h"
#include "ui/answer_mark.h"

namespace {

// Clicks tiles on the main window and looks at the mark that results, moving time on with
// advance(). Tiles are found through the window's current Answer, which may change when a right
// choice brings the next board, so the tests read it again for a later board and store a name they
// need after the click. A mark is a child widget of the tile it covers, and a null mark means that
// none is shown.
class AnswerFeedbackTest : public AccessTest {
protected:
    const AnswerMark* mark() { return w().feedback().shownMark(); }
    QString markedTile()
    {
        const AnswerMark* shown = mark();
        return shown ? shown->parentWidget()->objectName() : QString();
    }
    // Any tile but the right one will do: 2 when the answer is 1, otherwise 1.
    int wrongTile3() { return static_cast<int>(w().Answer) == 1 ? 2 : 1; }
};

struct MarkCase {
    const char* name;
    const char* feedback; // nullptr: no key
    bool marked;
};

class FeedbackKey : public AnswerFeedbackTest, public ::testing::WithParamInterface<MarkCase> {};

} // namespace

TEST_P(FeedbackKey, OnlyFeedbackOneMarksTheChosenTile)
{
    writeSkin(2, 3);
    if (GetParam().feedback)
        ini.set("Main", "Feedback", GetParam().feedback);
    writeIni();
    showWindow();
    startPlay(3);
    const QString wrong = tileName(3, wrongTile3());
    click(wrong);
    EXPECT_EQ(markedTile(), GetParam().marked ? wrong : QString());
    const QString right = tileName(3, static_cast<int>(w().Answer));
    click(right);
    EXPECT_EQ(markedTile(), GetParam().marked ? right : QString());
}

INSTANTIATE_TEST_SUITE_P(Values, FeedbackKey,
                         ::testing::Values(MarkCase {"none", nullptr, false}, MarkCase {"off", "0", false},
                                           MarkCase {"on", "1", true}, MarkCase {"notANumber", "yes", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnswerFeedbackTest, AMarkLastsAtMostItsTimeAndTheBoardGoesOnAtOnce)
{
    writeSkin(2, 3);
    ini.set("Main", "Feedback", "1");
    writeIni();
    showWindow();
    startPlay(3);
    const int right = static_cast<int>(w().Answer);
    click(tileName(3, right));
    EXPECT_EQ(tasksRemaining(3), 2) << "the next board comes with the mark, not after it";
    ASSERT_TRUE(mark());
    EXPECT_TRUE(mark()->right());
    // The mark's geometry is relative to its tile, so it equals the tile's rect(), which starts at
    // (0, 0).
    EXPECT_EQ(mark()->geometry(), img(tileName(3, right)).rect()) << "it covers the tile";
    advance(feedback_settings::kMarkMs - 1);
    EXPECT_TRUE(mark());
    advance(1);
    EXPECT_FALSE(mark());

    click(tileName(3, wrongTile3()));
    ASSERT_TRUE(mark());
    EXPECT_FALSE(mark()->right()) << "a wrong choice has its own, gentle mark";
}

// The next board is under the mark at once; the mark shows the picture that
// was chosen, so the tick is never seen on a picture the child did not choose.
TEST_F(AnswerFeedbackTest, ARightMarkShowsThePictureChosenOverTheNextBoard)
{
    writeSkin(2, 3);
    ini.set("Main", "Feedback", "1");
    writeIni();
    showWindow();
    startPlay(3);
    const QString chosen = tileName(3, static_cast<int>(w().Answer));
    // Grabbed before the click, because the click puts the next board under the mark.
    const QImage before = img(chosen).grab().toImage();
    click(chosen);
    ASSERT_TRUE(mark());
    const QImage shown = const_cast<AnswerMark*>(mark())->grab().toImage();
    ASSERT_EQ(shown.size(), before.size());
    // Beside the tick and inside the frame.
    const QPoint beside(shown.width() / 5, shown.height() * 4 / 5);
    EXPECT_EQ(shown.pixel(beside), before.pixel(beside));
}

TEST_F(AnswerFeedbackTest, AMarkLetsTheNextClickThroughAndLeavesWithItsScreen)
{
    writeSkin(2, 3);
    ini.set("Main", "Feedback", "1");
    ini.set("Game3", "Repeat", "2");
    writeIni();
    showWindow();
    startPlay(3);
    click(tileName(3, static_cast<int>(w().Answer)));
    ASSERT_TRUE(mark());
    // The first right choice has already brought a new board, so Answer is read again. With
    // Repeat=2 this second one ends the game.
    const QString next = tileName(3, static_cast<int>(w().Answer));
    click(next); // at once, on the marked tile perhaps: the click reaches the tile
    EXPECT_EQ(tasksRemaining(3), 0);
    EXPECT_EQ(visibleScreen(), "paInfo");
    EXPECT_FALSE(mark()) << "the result screen shows no mark of the game";
}

TEST_F(AnswerFeedbackTest, FindThePairMarksTheTileThatCompletesOrMissesThePair)
{
    writeSkin();
    ini.set("Main", "Feedback", "1");
    writeIni();
    showWindow();
    startPlay(2);
    const int first = static_cast<int>(w().Answer);
    // Answer holds the pair as two digits around the point: 2.4 means tiles 2 and 4. Rounding
    // matters because 2.4 - 2 may fall just under 0.4, which truncation would turn into tile 3.
    const int second = static_cast<int>(std::lround((w().Answer - first) * 10));
    int other = 1;
    // Ends at 3 at the latest, since the pair takes two numbers: 1.2 gives 3, and 2.4 gives 1.
    while (other == first || other == second)
        ++other;
    click(tileName(2, first));
    EXPECT_FALSE(mark()) << "the first of two picks answers nothing yet";
    click(tileName(2, other));
    EXPECT_EQ(markedTile(), tileName(2, other));
    EXPECT_FALSE(mark()->right());
    // The miss leaves the board in place, so the pair read at the start still holds, but both
    // tiles must be picked again.
    click(tileName(2, first));
    click(tileName(2, second));
    EXPECT_EQ(markedTile(), tileName(2, second));
    EXPECT_TRUE(mark()->right());
}
