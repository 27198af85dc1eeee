// Every screen is laid out for the window's size with integer arithmetic that
// truncates each value on its own; these are the pixel positions it must give.

#include "support/main_window_fixture.h"

namespace {

struct LayoutCase {
    QSize desktop;
    QSize client;
    int menuWidth, menuHeight, menuLeft;
    int menuTops[5]; // games 1 to 4, then close
    int backWidth, backHeight, backLeft, backLeft4, backTop;
    int changeLeft;
    QRect title;
    int yesLeft, noLeft;
    QRect text;
};

const LayoutCase kLayouts[] = {
    {{1526, 1133},
     {1476, 1063},
     492,
     108,
     492,
     {199, 332, 465, 598, 756},
     369,
     81,
     553,
     743,
     902,
     364,
     {369, 100, 738, 163},
     224,
     882,
     {250, 263, 976, 720}},
    {{1280, 1024},
     {1230, 954},
     410,
     90,
     410,
     {196, 308, 421, 533, 668},
     307,
     67,
     461,
     620,
     815,
     303,
     {307, 89, 615, 135},
     194,
     728,
     {208, 224, 813, 657}},
    {{1920, 1080},
     {1870, 1010},
     623,
     137,
     623,
     {103, 264, 425, 585, 769},
     467,
     103,
     701,
     940,
     830,
     463,
     {467, 95, 935, 206},
     274,
     1128,
     {317, 301, 1236, 632}},
    // Two monitors side by side: the menu column is taller than the window and
    // the first top truncates toward zero (-251, not -252).
    {{3840, 1080},
     {3790, 1010},
     1263,
     279,
     1263,
     {-251, 51, 354, 656, 982},
     947,
     209,
     1421,
     1900,
     724,
     943,
     {947, 95, 1895, 418},
     514,
     2328,
     {642, 513, 2506, 420}},
};

class ScreenLayoutTest : public MainWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

} // namespace

TEST_P(ScreenLayoutTest, EveryScreenIsPlacedToThePixel)
{
    const LayoutCase& c = GetParam();
    writeSkin();
    showWindow(c.desktop);
    ASSERT_TRUE(errors.messages.empty());
    EXPECT_EQ(w().size(), c.client);
    EXPECT_EQ(w().pos(), QPoint(25, 35));

    const char* menu[] = {"imGame1Sel", "imGame2Sel", "imGame3Sel", "imGame4Sel", "imClose1"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(menu[i]);
        EXPECT_EQ(img(menu[i]).geometry(), QRect(c.menuLeft, c.menuTops[i], c.menuWidth, c.menuHeight));
    }
    EXPECT_EQ(img("imClose2").geometry(), img("imClose1").geometry());
    EXPECT_EQ(img("imClose3").geometry(), img("imClose1").geometry());

    for (int game = 1; game <= 4; ++game) {
        w().ShowPanel(game);
        const int left = game == 4 ? c.backLeft4 : c.backLeft;
        EXPECT_EQ(img(QStringLiteral("imGame%1Back").arg(game)).geometry(),
                  QRect(left, c.backTop, c.backWidth, c.backHeight));
    }
    EXPECT_EQ(img("imGame4Change").geometry(), QRect(c.changeLeft, c.backTop, c.backWidth, c.backHeight));

    w().ShowPanel(5);
    EXPECT_EQ(img("imGame").geometry(), c.title);
    EXPECT_EQ(img("imYes").geometry(), QRect(c.yesLeft, c.backTop, c.backWidth, c.backHeight));
    EXPECT_EQ(img("imNo").geometry(), QRect(c.noLeft, c.backTop, c.backWidth, c.backHeight));
    EXPECT_EQ(img("imOk").geometry(), img("imNo").geometry());
    EXPECT_EQ(w().label("laResult").geometry(), c.text);
    EXPECT_TRUE(errors.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScreenLayoutTest, ::testing::ValuesIn(kLayouts));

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
    ini.remove("Main", "BackGroundPicture");
    writeIni();
    showWindow({1920, 1080});
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(w().size(), QSize(1870, 1010));
    EXPECT_EQ(w().pos(), QPoint(25, 35));
    EXPECT_EQ(visibleScreen(), "paMenu,paGame1,paGame2,paGame3,paGame4,paInfo");
    // The panel created last lies on top.
    QWidget* top = nullptr;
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
        for (const char* size : {"-12", c.size}) {
            ini.set("Main", "TextSize", size);
            writeIni();
            w().ShowPanel(5);
        }
        EXPECT_EQ(text.font().pixelSize(), c.pixels);
    }

    // A missing name keeps the current one; a missing colour is black.
    ini.remove("Main", "TextFont").remove("Main", "TextColor");
    writeIni();
    w().ShowPanel(5);
    EXPECT_EQ(text.font().family(), "DejaVu Serif");
    EXPECT_EQ(text.color(), QColor(Qt::black));
}
