// Every screen's places for a window size, to the pixel. The tile grids take
// the Back button's height from the same formula as the button itself, so the
// first play of a game is laid out as every later one.

#include "rules/screen_layout.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    QSize window;
    int menuWidth, menuHeight, menuLeft;
    int menuTops[5]; // games 1 to 4, then close
    int backWidth, backHeight, backLeft, backLeft4, backTop;
    int changeLeft;
    QRect title;
    int yesLeft, noLeft;
    QRect text;
    int side3x3, tops3x3[3], lefts3x3[3];
    int side2x2, tops2x2[2], lefts2x2[2];
};

const LayoutCase kLayouts[] = {
    {{1476, 1063},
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
     {250, 263, 976, 720},
     247,
     {100, 367, 634},
     {348, 615, 881},
     381,
     {100, 501},
     {347, 748}},
    {{1230, 954},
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
     {208, 224, 813, 657},
     221,
     {91, 332, 573},
     {264, 505, 745},
     341,
     {91, 452},
     {264, 625}},
    {{1870, 1010},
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
     {317, 301, 1236, 632},
     224,
     {96, 340, 584},
     {579, 823, 1067},
     347,
     {96, 463},
     {578, 945}},
    // Two monitors side by side: the menu column is taller than the window and
    // the first top truncates toward zero (-251, not -252).
    {{3790, 1010},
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
     {642, 513, 2506, 420},
     189,
     {96, 305, 514},
     {1592, 1801, 2009},
     294,
     {96, 410},
     {1591, 1905}},
};

class ScreenLayout : public ::testing::TestWithParam<LayoutCase> {};

} // namespace

TEST_P(ScreenLayout, EveryScreenIsPlacedToThePixel)
{
    const LayoutCase& c = GetParam();
    const auto menu = rules::menuLayout(c.window);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(menu[i], QRect(c.menuLeft, c.menuTops[i], c.menuWidth, c.menuHeight)) << "button " << i;
    for (int game = 1; game <= 4; ++game) {
        const int left = game == 4 ? c.backLeft4 : c.backLeft;
        EXPECT_EQ(rules::backButtonRect(game, c.window), QRect(left, c.backTop, c.backWidth, c.backHeight)) << game;
    }
    EXPECT_EQ(rules::changeButtonRect(c.window), QRect(c.changeLeft, c.backTop, c.backWidth, c.backHeight));

    const rules::InformationLayout info = rules::informationLayout(c.window);
    EXPECT_EQ(info.title, c.title);
    EXPECT_EQ(info.yes, QRect(c.yesLeft, c.backTop, c.backWidth, c.backHeight));
    EXPECT_EQ(info.no, QRect(c.noLeft, c.backTop, c.backWidth, c.backHeight));
    EXPECT_EQ(info.text, c.text);

    for (int game = 1; game <= 4; ++game) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        const int columns = game <= 2 ? 3 : 2;
        const std::vector<QRect> tiles = rules::tileLayout(game, c.window, c.window.width());
        ASSERT_EQ(tiles.size(), size_t(columns * columns));
        for (int tile = 1; tile <= columns * columns; ++tile) {
            const int row = (tile - 1) / columns;
            const int column = (tile - 1) % columns;
            const QRect expected = game <= 2 ? QRect(c.lefts3x3[column], c.tops3x3[row], c.side3x3, c.side3x3)
                                             : QRect(c.lefts2x2[column], c.tops2x2[row], c.side2x2, c.side2x2);
            EXPECT_EQ(tiles[tile - 1], expected) << "tile " << tile;
        }
    }
    EXPECT_EQ(rules::largestTileSide(c.window), c.side2x2);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout, ::testing::ValuesIn(kLayouts));

// A window too small for any tile gives tiles of no size, placed as if their
// side were 0, and a largest side of 1 for the pictures decoded ahead.
TEST(ScreenLayoutSmall, AWindowWithoutRoomForTilesGivesEmptyTiles)
{
    const QSize window(100, 60);
    for (int game = 1; game <= 4; ++game) {
        for (const QRect& tile : rules::tileLayout(game, window, 100))
            EXPECT_EQ(tile.size(), QSize(0, 0));
    }
    EXPECT_EQ(rules::tileLayout(1, window, 100)[4].topLeft(), QPoint(50, 44));
    EXPECT_EQ(rules::largestTileSide(window), 1);
}
