// The window takes the desktop less its frame and places every screen where
// the rules lay it out for that size; the pixels themselves are the rules'.

#include "rules/screen_layout.h"
#include "support/main_window_fixture.h"

namespace {

struct DesktopCase {
    QSize desktop;
    QSize client;
};

const DesktopCase kDesktops[] = {
    {{1526, 1133}, {1476, 1063}},
    {{1280, 1024}, {1230, 954}},
    {{1920, 1080}, {1870, 1010}},
    // Two monitors side by side: the menu column is taller than the window.
    {{3840, 1080}, {3790, 1010}},
};

class ScreenLayoutTest : public MainWindowTest, public ::testing::WithParamInterface<DesktopCase> {};

} // namespace

// Each screen's buttons and texts stand where the rules place them for the window's size.
TEST_P(ScreenLayoutTest, EveryScreenIsPlacedAsTheRulesLayItOut)
{
    const DesktopCase& c = GetParam();
    writeSkin();
    showWindow(c.desktop);
    ASSERT_TRUE(errors.messages.empty());
    EXPECT_EQ(w().size(), c.client);
    EXPECT_EQ(w().pos(), QPoint(25, 35));

    const auto menu = rules::menuLayout(c.client);
    const char* menuImages[] = {"imGame1Sel", "imGame2Sel", "imGame3Sel", "imGame4Sel", "imClose1"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(menuImages[i]);
        EXPECT_EQ(img(menuImages[i]).geometry(), menu[i]);
    }
    EXPECT_EQ(img("imClose2").geometry(), img("imClose1").geometry());
    EXPECT_EQ(img("imClose3").geometry(), img("imClose1").geometry());

    for (int game = 1; game <= 4; ++game) {
        w().ShowPanel(game);
        EXPECT_EQ(img(QStringLiteral("imGame%1Back").arg(game)).geometry(), rules::backButtonRect(game, c.client))
            << "game " << game;
    }
    EXPECT_EQ(img("imGame4Change").geometry(), rules::changeButtonRect(c.client));

    w().ShowPanel(5);
    const rules::InformationLayout info = rules::informationLayout(c.client);
    EXPECT_EQ(img("imGame").geometry(), info.title);
    EXPECT_EQ(img("imYes").geometry(), info.yes);
    EXPECT_EQ(img("imNo").geometry(), info.no);
    EXPECT_EQ(img("imOk").geometry(), img("imNo").geometry());
    EXPECT_EQ(w().label("laResult").geometry(), info.text);
    EXPECT_TRUE(errors.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScreenLayoutTest, ::testing::ValuesIn(kDesktops));

TEST_F(MainWindowTest, ShowButtonStateShowsExactlyOneCloseLook)
{
    writeSkin();
    showWindow();
    const struct {
        int state;
        bool visible[3];
    } cases[] = {{0, {true, false, false}},
                 {1, {false, true, false}},
                 {2, {false, false, true}},
                 {3, {false, false, false}},
                 {-1, {false, false, false}}};
    // State n shows the look imClose(n+1); a state without a look of its own hides all three.
    for (const auto& c : cases) {
        w().ShowButtonState(QStringLiteral("Close"), c.state);
        for (int look = 0; look < 3; ++look)
            EXPECT_EQ(!img(QStringLiteral("imClose%1").arg(look + 1)).isHidden(), c.visible[look])
                << "state " << c.state << " look " << look;
    }
}

TEST_F(MainWindowTest, ScreenNumbersShowExactlyTheirPanel)
{
    writeSkin();
    showWindow();
    EXPECT_EQ(visibleScreen(), "paMenu");
    const char* panels[] = {"paMenu", "paGame1", "paGame2", "paGame3", "paGame4", "paInfo"};
    for (int screen = 0; screen < 6; ++screen) {
        w().ShowPanel(screen);
        EXPECT_EQ(visibleScreen(), panels[screen]);
    }
    // A number outside 0 to 5 prepares nothing and hides every screen.
    const long readsBefore = iniReads;
    const long loadsBefore = pictures.stats().loads;
    for (int screen : {-1, 6}) {
        w().ShowPanel(screen);
        EXPECT_EQ(visibleScreen(), "");
    }
    EXPECT_EQ(iniReads - readsBefore, 0);
    EXPECT_EQ(pictures.stats().loads - loadsBefore, 0);
}

TEST_F(MainWindowTest, MissingBackgroundLeavesTheDesignScreensWithOneMessage)
{
    writeSkin();
    // writeSkin has already written a complete Game.ini, so the key is taken out and the file
    // written again before the window reads it.
    ini.remove("Main", "BackGroundPicture");
    writeIni();
    showWindow({1920, 1080});
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(w().size(), QSize(1870, 1010));
    EXPECT_EQ(w().pos(), QPoint(25, 35));
    EXPECT_EQ(visibleScreen(), "paMenu,paGame1,paGame2,paGame3,paGame4,paInfo");
    // The panel created last lies on top.
    QWidget* top = nullptr;
    // Qt keeps a widget's children in stacking order, lowest first, so the last panel met is the
    // topmost one.
    for (QObject* child : w().children()) {
        if (auto* screen = qobject_cast<platform::Panel*>(child))
            top = screen;
    }
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->objectName(), "paGame1");
    EXPECT_FALSE(img("imMenu").hasPicture());
}

TEST_F(MainWindowTest, InformationLabelTakesItsFontFromGameIni)
{
    writeSkin();
    ini.set("Main", "TextFont", "DejaVu Serif").set("Main", "TextSize", "31").set("Main", "TextColor", "16711680");
    writeIni();
    showWindow();
    w().ShowPanel(5);
    const auto& text = w().label("laResult");
    EXPECT_EQ(text.font().family(), "DejaVu Serif");
    EXPECT_EQ(text.font().pointSize(), 31);
    // The colour number has red in its lowest byte and blue in its third: 16711680 is 0xFF0000,
    // which is therefore pure blue.
    EXPECT_EQ(text.color(), QColor(0, 0, 255));

    // A negative size is the character height in pixels. The lowest 32-bit
    // value, however written, is as far beyond drawing as the one above it.
    const struct {
        const char* size;
        int pixels;
    } heights[] = {
        {"-30", 30},
        {"-2147483647", 2147483647},
        {"-2147483648", 2147483647},
        {"$80000000", 2147483647},
    };
    for (const auto& c : heights) {
        SCOPED_TRACE(c.size);
        // Going through -12 first gives each case a different size to change from. Without it the
        // last two cases would pass on the height left by the one before, even if their own value
        // were ignored.
        for (const char* size : {"-12", c.size}) {
            ini.set("Main", "TextSize", size);
            writeIni();
            w().ShowPanel(5);
        }
        EXPECT_EQ(text.font().pixelSize(), c.pixels);
    }

    // A missing name keeps the current one; a missing colour is black.
    ini.remove("Main", "TextFont").remove("Main", "TextColor");
    // Showing the screen again is enough to pick up the rewritten file; the window is not created
    // anew.
    writeIni();
    w().ShowPanel(5);
    EXPECT_EQ(text.font().family(), "DejaVu Serif");
    EXPECT_EQ(text.color(), QColor(Qt::black));
}
