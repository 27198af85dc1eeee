#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <vector>

// Where everything stands on the screens, for a window of the given size. All
// sizes are fractions of the window: widths of its width, heights in 1063rds of
// its height, and buttons keep the proportions 552 by 122. Integer arithmetic,
// multiplying before dividing, each value truncated on its own, so results
// match to the pixel.
namespace rules {

// The height of a picture button `width` wide.
int buttonHeight(int width);

// The menu: the four games' buttons, then Close.
std::array<QRect, 5> menuLayout(QSize window);

// A game screen's Back button, and game 4's Change button beside it.
QRect backButtonRect(int game, QSize window);
QRect changeButtonRect(QSize window);

// The information screen, which also shows the result.
struct InformationLayout {
    QRect title; // the game's button picture
    QRect yes;
    QRect no; // Ok stands exactly where No stands
    QRect text;
};
InformationLayout informationLayout(QSize window);

// The square tiles of `game`'s board in tile order: three rows of three on the
// boards of games 1 and 2, two of two on those of games 3 and 4. `window` is
// the menu's size, `boardWidth` the game screen's width.
std::vector<QRect> tileLayout(int game, QSize window, int boardWidth);
// The side of the largest tile of any board.
int largestTileSide(QSize window);

} // namespace rules
