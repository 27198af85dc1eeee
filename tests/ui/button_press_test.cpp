// A press shows its pressed look at once; its action follows 500 ms later,
// once, with the code of the last press.

#include "support/main_window_fixture.h"

namespace {

struct PressCase {
    int screenBefore; // screen shown before the press (5 with Ok: the result screen)
    const char* button;
    int code; // the action code stored
    const char* look; // the pressed look shown at once
    const char* after; // the screen 500 ms later
};

const PressCase kPresses[] = {
    {0, "imGame1Sel", 1, "Game1ButtonPress.bmp", "paInfo"}, {0, "imGame2Sel", 2, "Game2ButtonPress.bmp", "paInfo"},
    {0, "imGame3Sel", 3, "Game3ButtonPress.bmp", "paInfo"}, {0, "imGame4Sel", 4, "Game4ButtonPress.bmp", "paInfo"},
    {5, "imYes", 8, "YesButtonPress.bmp", "paGame3"},       {5, "imNo", 9, "NoButtonPress.bmp", "paMenu"},
    {5, "imOk", 10, "OkButtonPress.bmp", "paMenu"},         {1, "imGame1Back", 6, "BackButtonPress.bmp", "paMenu"},
    {2, "imGame2Back", 6, "BackButtonPress.bmp", "paMenu"}, {3, "imGame3Back", 6, "BackButtonPress.bmp", "paMenu"},
    {4, "imGame4Back", 6, "BackButtonPress.bmp", "paMenu"},
};

class ButtonPressTest : public MainWindowTest, public ::testing::WithParamInterface<PressCase> {};

} // namespace

TEST_P(ButtonPressTest, PressShowsItsLookAndActsHalfASecondLater)
{
    const PressCase& c = GetParam();
    writeSkin();
    showWindow();
    w().panel("paInfo").tag = 3;
    w().ShowPanel(c.screenBefore);
    click(c.button);
    auto& press = w().timer("tmBPress");
    EXPECT_EQ(press.tag, c.code);
    EXPECT_TRUE(press.enabled());
    EXPECT_EQ(shown(c.button), c.look);
    advance(499);
    EXPECT_EQ(visibleScreen(),
              QStringList({"paMenu", "paGame1", "paGame2", "paGame3", "paGame4", "paInfo"})[c.screenBefore]);
    advance(1);
    EXPECT_EQ(visibleScreen(), c.after);
    EXPECT_FALSE(press.enabled());
    EXPECT_EQ(press.tag, c.code); // the code stays until the next press
    EXPECT_TRUE(errors.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonPressTest, ::testing::ValuesIn(kPresses));

TEST_F(MainWindowTest, InformationScreenShowsTheGamesTitleDescriptionAndYesNo)
{
    writeSkin();
    showWindow();
    click("imGame2Sel");
    advance(500);
    EXPECT_EQ(visibleScreen(), "paInfo");
    EXPECT_EQ(w().panel("paInfo").tag, 2);
    EXPECT_EQ(shown("imGame"), "Game2Button.bmp");
    EXPECT_EQ(w().label("laResult").text(), "Описание игры 2");
    EXPECT_FALSE(img("imYes").isHidden());
    EXPECT_FALSE(img("imNo").isHidden());
    EXPECT_TRUE(img("imOk").isHidden());
}

TEST_F(MainWindowTest, CloseButtonIsPressedThroughItsHoveredImage)
{
    writeSkin();
    showWindow();
    click("imClose1");
    click("imClose3");
    EXPECT_FALSE(w().timer("tmBPress").enabled());
    hover("imClose1");
    click("imClose2");
    EXPECT_FALSE(img("imClose3").isHidden());
    EXPECT_TRUE(img("imClose2").isHidden());
    EXPECT_EQ(w().timer("tmBPress").tag, 5);
    EXPECT_TRUE(w().isVisible());
    advance(500);
    EXPECT_FALSE(w().isVisible()); // the window closed, which ends the program
}

TEST_F(MainWindowTest, SecondPressWithinTheDelayReplacesTheCodeWithoutRestartingTheTimer)
{
    writeSkin();
    showWindow();
    click("imGame1Sel");
    advance(300);
    click("imGame4Sel");
    EXPECT_EQ(shown("imGame1Sel"), "Game1ButtonPress.bmp");
    EXPECT_EQ(shown("imGame4Sel"), "Game4ButtonPress.bmp");
    advance(200); // 500 ms after the first press
    EXPECT_EQ(visibleScreen(), "paInfo");
    EXPECT_EQ(w().panel("paInfo").tag, 4);
    EXPECT_FALSE(w().timer("tmBPress").enabled());

    // The same button twice: one action.
    click("imNo");
    advance(100);
    click("imNo");
    advance(400);
    EXPECT_EQ(visibleScreen(), "paMenu");
    const long readsBefore = iniReads;
    advance(2000);
    EXPECT_EQ(iniReads - readsBefore, 0);
}

TEST_F(MainWindowTest, OnlyALeftClickPressesAndAFastSecondClickCounts)
{
    writeSkin();
    showWindow();
    auto& button = img("imGame1Sel");
    QTest::mouseClick(&button, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(w().timer("tmBPress").enabled());

    // A quick second click arrives as a double click and its release; each of
    // the two clicks loads the pressed look.
    const long loadsBefore = pictures.stats().loads;
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(2, 2), button.mapToGlobal(QPointF(2, 2)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &doubleClick);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(pictures.stats().loads - loadsBefore, 2);
    EXPECT_TRUE(w().timer("tmBPress").enabled());
}

TEST_F(MainWindowTest, PressedLookThatCannotLoadStoresTheCodeButStartsNothing)
{
    writeSkin();
    ini.remove("Main", "NoButtonPress");
    writeIni();
    showWindow();
    w().ShowPanel(5);
    click("imNo");
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(w().timer("tmBPress").tag, 9);
    EXPECT_FALSE(w().timer("tmBPress").enabled());
    advance(1000);
    EXPECT_EQ(visibleScreen(), "paInfo");

    // While another press is pending, that pending action carries out the new code.
    click("imOk");
    advance(100);
    click("imNo");
    advance(400);
    EXPECT_EQ(w().timer("tmBPress").tag, 9);
    EXPECT_EQ(visibleScreen(), "paMenu");
}
