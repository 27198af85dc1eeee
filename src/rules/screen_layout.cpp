#include "rules/screen_layout.h"

#include <algorithm>
#include <cmath>

namespace rules {
namespace {

// The Back button is a quarter of the window wide on every game screen.
int backHeight(QSize window)
{
    return buttonHeight(window.width() / 4);
}

// A side of the square tiles below the top margin and above the Back button;
// negative in a window too small for any tile.
int sideOfTiles(int game, QSize window)
{
    if (game <= 2)
        return (window.height() * 903 / 1063 - backHeight(window) - 80) / 3;
    return (window.height() * 903 / 1063 - backHeight(window) - 60) / 2;
}

// A button a quarter of the window wide whose bottom stands at 983/1063 of
// the window's height.
QRect bottomButton(int left, QSize window)
{
    const int width = window.width() / 4;
    const int height = buttonHeight(width);
    return QRect(left, window.height() * 983 / 1063 - height, width, height);
}

} // namespace

int buttonHeight(int width)
{
    return width * 122 / 552;
}

std::array<QRect, 5> menuLayout(QSize window)
{
    const int W = window.width();
    const int H = window.height();
    const int w = W / 3;
    const int x = (W - w) / 2;
    const int h = buttonHeight(w);
    const int t125 = H * 125 / 1063;
    const int t75 = H * 75 / 1063;
    const int t25 = H * 25 / 1063;
    return {
        QRect(x, (H - h - h - h - h - h - t125) / 2, w, h), QRect(x, (H + h - h - h - h - h - t75) / 2, w, h),
        QRect(x, (H + h + h - h - h - h - t25) / 2, w, h),  QRect(x, (H + h + h + h - h - h + t25) / 2, w, h),
        QRect(x, (H + h + h + h + h - h + t125) / 2, w, h),
    };
}

QRect backButtonRect(int game, QSize window)
{
    const int W = window.width();
    const int width = W / 4;
    return bottomButton(game == 4 ? W / 2 + 5 : (W - width) / 2, window);
}

QRect changeButtonRect(QSize window)
{
    const int W = window.width();
    return bottomButton(W / 2 - W / 4 - 5, window);
}

InformationLayout informationLayout(QSize window)
{
    const int W = window.width();
    const int H = window.height();
    InformationLayout layout;
    const int titleWidth = W / 2;
    layout.title = QRect((W - titleWidth) / 2, H * 100 / 1063, titleWidth, buttonHeight(titleWidth));
    const int button = W / 4;
    layout.yes = bottomButton((W - button) / 2 - button + 40, window);
    layout.no = bottomButton((W + button) / 2 - 40, window);
    const int textWidth = W * 976 / 1476;
    // In a window too small for it the text has no height, as a component of
    // a negative size shows.
    layout.text = QRect((W - textWidth) / 2, H * 100 / 1063 + layout.title.height(), textWidth,
                        std::max(0, H * 883 / 1063 - layout.title.height()));
    return layout;
}

std::vector<QRect> tileLayout(int game, QSize window, int boardWidth)
{
    const int Hm = window.height();
    // A negative side shows as 0, and the positions follow what shows.
    const int side = std::max(0, sideOfTiles(game, window));
    std::vector<QRect> tiles;
    if (game <= 2) {
        for (int number = 1; number <= 9; ++number) {
            const int row = (number - 1) / 3;
            const int column = (number - 1) % 3;
            const int top = row * (side + 20) + Hm * 80 / 1063 + 20;
            const int left = static_cast<int>(std::trunc((column - 1.5) * side)) + boardWidth / 2 + (column - 1) * 20;
            tiles.emplace_back(left, top, side, side);
        }
    } else {
        for (int number = 1; number <= 4; ++number) {
            const int top = Hm * 80 / 1063 + 20 + (side + 20) * ((number - 1) / 2);
            const int left = boardWidth / 2 + 10 - (side + 20) * (number % 2);
            tiles.emplace_back(left, top, side, side);
        }
    }
    return tiles;
}

int largestTileSide(QSize window)
{
    return std::max(1, sideOfTiles(3, window));
}

} // namespace rules
