// The frame every game shares: the start of a play, the seconds counter, the
// end rule and the result screen.

#include "app/t_main.h"

#include <algorithm>
#include <cmath>

using platform::setHeight;
using platform::setLeft;
using platform::setTop;
using platform::setWidth;

namespace {

QString gameSection(int game)
{
    return QStringLiteral("Game%1").arg(game);
}

// The side of the square tiles of `game` in a window `windowHeight` high whose
// Back button is `backHeight` high: three rows on the boards of games 1 and 2,
// two on those of games 3 and 4.
int tileSide(int game, int windowHeight, int backHeight)
{
    if (game <= 2)
        return (windowHeight * 903 / 1063 - backHeight - 80) / 3;
    return (windowHeight * 903 / 1063 - backHeight - 60) / 2;
}

} // namespace

void T_Main::StartPlay()
{
    const int game = panel(QStringLiteral("paInfo")).tag;
    if (game < 1 || game > 4)
        return;
    LayOutTiles(game);
    panel(QStringLiteral("paGame%1").arg(game)).tag = GetINIInteger(gameSection(game), QStringLiteral("Repeat"));
    Seconds = 0;
    switch (game) {
    case 1:
        Game1LoadTiles();
        Answer = Game1LoadPix();
        break;
    case 2:
        PickTurn = 1;
        Pick1 = 0;
        Pick2 = 0;
        Answer = Game2LoadPix();
        break;
    case 3:
        Answer = Game3LoadPix();
        break;
    case 4:
        Answer = Game4LoadPix();
        break;
    }
    // NOTE: if a play was left with Back, tmMain is still running and keeps its
    // period, so the first second of this play can be short.
    timer(QStringLiteral("tmMain")).setEnabled(true);
    ShowPanel(game);
}

void T_Main::LayOutTiles(int game)
{
    // The Back button's height is the one from the last preparation of this
    // game's screen; before the first one it is its design height.
    const int Hm = panel(QStringLiteral("paMenu")).height();
    const int Wg = panel(QStringLiteral("paGame%1").arg(game)).width();
    const int B = image(QStringLiteral("imGame%1Back").arg(game)).height();
    const auto tile = [&](int number) -> platform::Image& {
        return image(QStringLiteral("imGame%1%2").arg(game).arg(number));
    };
    auto& first = tile(1);

    if (game <= 2) {
        for (int number = 1; number <= 9; ++number) {
            const int row = (number - 1) / 3;
            const int column = (number - 1) % 3;
            const int size = tileSide(game, Hm, B);
            auto& t = tile(number);
            setHeight(t, size);
            setWidth(t, size);
            setTop(t, row * (first.height() + 20) + Hm * 80 / 1063 + 20);
            setLeft(t, static_cast<int>(std::trunc((column - 1.5) * first.width())) + Wg / 2 + (column - 1) * 20);
        }
    } else {
        for (int number = 1; number <= 4; ++number) {
            const int size = tileSide(game, Hm, B);
            auto& t = tile(number);
            setHeight(t, size);
            setWidth(t, size);
            setTop(t, Hm * 80 / 1063 + 20 + (first.height() + 20) * ((number - 1) / 2));
            setLeft(t, Wg / 2 + 10 - (first.height() + 20) * (number % 2));
        }
    }
}

QSize T_Main::largestTileSize() const
{
    // The two-by-two boards have the largest tiles, and they are larger while
    // their Back button still has its design height, before its screen was
    // first prepared, than after (a quarter of the window wide, in button
    // proportions).
    const int Hm = panel(QStringLiteral("paMenu")).height();
    const int W = panel(QStringLiteral("paMenu")).width();
    int back = W / 4 * 122 / 552;
    for (int game : {3, 4})
        back = std::min(back, image(QStringLiteral("imGame%1Back").arg(game)).height());
    const int side = std::max(1, tileSide(3, Hm, back));
    return QSize(side, side);
}

void T_Main::TimerAction(platform::Timer*)
{
    Seconds += 1;
}

void T_Main::EndPlayIfDone(int game)
{
    if (panel(QStringLiteral("paGame%1").arg(game)).tag == 0) {
        timer(QStringLiteral("tmMain")).setEnabled(false);
        ShowGameResult(game);
    }
}

void T_Main::ShowGameResult(int game)
{
    const int limit1 = GetINIInteger(gameSection(game), QStringLiteral("Time1"));
    const int limit2 = GetINIInteger(gameSection(game), QStringLiteral("Time2"));
    image(QStringLiteral("imYes")).setVisible(false);
    image(QStringLiteral("imNo")).setVisible(false);
    image(QStringLiteral("imOk")).setVisible(true);

    auto& text = label(QStringLiteral("laResult"));
    const auto showVerdict = [&](const char* key) {
        text.setText(QStringLiteral("Время: ") + QString::number(Seconds) + QStringLiteral(" сек. ")
                     + GetINIString(QStringLiteral("Main"), QLatin1String(key)));
    };
    // With the second limit below the first, the middle verdict never shows.
    if (limit1 >= Seconds)
        showVerdict("Result1");
    if (limit1 < Seconds && limit2 >= Seconds)
        showVerdict("Result2");
    if (limit2 < Seconds)
        showVerdict("Result3");
    ShowPanel(5);
}
