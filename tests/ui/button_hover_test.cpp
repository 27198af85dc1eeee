// A button takes its hovered look when the pointer enters it; every other
// button returns to normal when the pointer reaches a background or another
// button. Only flagged buttons are touched, so idle moves cost nothing.

#include "support/main_window_fixture.h"

namespace {

struct HoverStep {
    const char* target; // where the pointer moves
    const char* image; // the button to look at afterwards
    const char* look; // the picture it shows
    int flag; // its hover flag
    int closeLook; // which close image is visible, 1 to 3
    long pictureLoads; // pictures loaded by this move
};

// One walk of the pointer over the menu, the information screen and game
// screens, in this order.
const HoverStep kWalk[] = {
    {"imMenu", "imGame1Sel", "Game1Button.bmp", 0, 1, 0},
    {"imGame2Sel", "imGame2Sel", "Game2ButtonOver.bmp", 1, 1, 1},
    {"imGame2Sel", "imGame2Sel", "Game2ButtonOver.bmp", 1, 1, 0}, // moving inside loads nothing
    {"imMenu", "imGame2Sel", "Game2Button.bmp", 0, 1, 1},
    {"imMenu", "imGame2Sel", "Game2Button.bmp", 0, 1, 0},
    {"imClose1", "imGame2Sel", "Game2Button.bmp", 0, 2, 0},
    {"imClose2", "imGame2Sel", "Game2Button.bmp", 0, 2, 0}, // the hovered close image matches nothing
    {"imMenu", "imGame2Sel", "Game2Button.bmp", 0, 1, 0},
    {"imYes", "imYes", "YesButtonOver.bmp", 1, 1, 1},
    {"imNo", "imYes", "YesButton.bmp", 0, 1, 2}, // straight from Yes to No
    {"imNo", "imNo", "NoButtonOver.bmp", 1, 1, 0},
    {"imOk", "imNo", "NoButton.bmp", 0, 1, 2},
    {"imInfo", "imOk", "OkButton.bmp", 0, 1, 1},
    {"imGame3Back", "imGame3Back", "BackButtonOver.bmp", 1, 1, 1},
    {"imGame4Change", "imGame3Back", "BackButton.bmp", 0, 1, 2},
    {"imGame4Change", "imGame4Change", "ChangeButtonOver.bmp", 1, 1, 0},
    {"imGame4", "imGame4Change", "ChangeButton.bmp", 0, 1, 1},
    {"imGame4", "imGame4Change", "ChangeButton.bmp", 0, 1, 0},
};

} // namespace

TEST_F(MainWindowTest, HoverWalkGivesEachButtonItsLookAndFlag)
{
    writeSkin();
    showWindow();
    for (int screen : {5, 3, 4, 0})
        w().ShowPanel(screen);
    int index = 0;
    for (const HoverStep& step : kWalk) {
        SCOPED_TRACE(testing::Message() << "step " << index++ << " onto " << step.target);
        const long loadsBefore = pictures.stats().loads;
        hover(step.target);
        EXPECT_EQ(shown(step.image), step.look);
        EXPECT_EQ(img(step.image).tag, step.flag);
        for (int look = 1; look <= 3; ++look)
            EXPECT_EQ(!img(QStringLiteral("imClose%1").arg(look)).isHidden(), look == step.closeLook);
        EXPECT_EQ(pictures.stats().loads - loadsBefore, step.pictureLoads);
    }
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MainWindowTest, MovesOverBackgroundsReadNoFileWhileEveryButtonIsNormal)
{
    writeSkin();
    showWindow();
    hover("imGame1Sel");
    hover("imMenu"); // the last reset: from here on every button is normal
    ASSERT_GT(iniReads, 0); // the start read Game.ini through the counted source
    const long readsBefore = iniReads;
    const long loadsBefore = pictures.stats().loads;
    for (int move = 0; move < 50; ++move)
        for (const char* background : {"imMenu", "imGame1", "imGame2", "imGame3", "imGame4", "imInfo"})
            hover(background);
    EXPECT_EQ(iniReads - readsBefore, 0);
    EXPECT_EQ(pictures.stats().loads - loadsBefore, 0);
}

TEST_F(MainWindowTest, ResetReachesButtonsOfHiddenScreens)
{
    writeSkin();
    showWindow();
    startPlay(1);
    ASSERT_EQ(visibleScreen(), "paGame1");
    hover("imGame1Back");
    click("imGame1Back");
    EXPECT_EQ(shown("imGame1Back"), "BackButtonPress.bmp");
    advance(500);
    ASSERT_EQ(visibleScreen(), "paMenu");
    EXPECT_EQ(img("imGame1Back").tag, 1);
    hover("imMenu");
    EXPECT_EQ(shown("imGame1Back"), "BackButton.bmp");
    EXPECT_EQ(img("imGame1Back").tag, 0);
}

TEST_F(MainWindowTest, HoveredLookThatCannotLoadIsReportedAndResetLater)
{
    writeSkin();
    ini.set("Main", "Game3ButtonOver", dir.filePath("missing.bmp"));
    writeIni();
    showWindow();
    hover("imGame3Sel");
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_TRUE(errors.messages[0].contains("missing.bmp"));
    // The flag is already set, so further moves over it do nothing.
    hover("imGame3Sel");
    EXPECT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(img("imGame3Sel").tag, 1);
    hover("imMenu");
    EXPECT_EQ(img("imGame3Sel").tag, 0);
    EXPECT_EQ(shown("imGame3Sel"), "Game3Button.bmp");
}

TEST_F(MainWindowTest, EditedHoverLookShowsFromTheNextHover)
{
    writeSkin();
    showWindow();
    w().ShowPanel(1);
    hover("imGame1Back");
    EXPECT_EQ(shown("imGame1Back"), "BackButtonOver.bmp");
    hover("imGame1");
    ini.set("Main", "BackButtonOver", makePicture("OtherBackOver.bmp"));
    writeIni();
    hover("imGame1Back");
    EXPECT_EQ(shown("imGame1Back"), "OtherBackOver.bmp");
}
