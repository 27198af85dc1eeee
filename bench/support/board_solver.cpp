/*
 * Plays a board by clicking the window's images and moving a manual clock past the game's
 * half-second waits. The tile to click is read from window.Answer and turned into an image name.
 * For one board prepareSolve must run before solveBoard, since game 2 needs its first tile picked
 * and game 4 its change made.
 */
#include "support/board_solver.h"

#include <QTest>
#include <cmath>

namespace bench {

namespace {

void clickImage(T_Main& window, const QString& name)
{
    QTest::mouseClick(&window.image(name), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

// Game 2's answer holds the two pair tiles as units and tenths.
std::pair<int, int> pairTiles(double answer)
{
    const int first = static_cast<int>(answer);
    // Rounding matters: 4.3 - 4 times 10 comes out just under 3, and a plain cast would give 2. So
    // 4.3 yields the pair 4 and 3.
    return {first, static_cast<int>(std::lround((answer - first) * 10))};
}

} // namespace

void startPlay(T_Main& window, platform::ManualClock& clock, int game)
{
    window.panel(QStringLiteral("paInfo")).tag = game;
    clickImage(window, QStringLiteral("imYes"));
    clock.advance(500);
}

void prepareSolve(T_Main& window, platform::ManualClock& clock, int game)
{
    if (game == 2)
        clickImage(window, QStringLiteral("imGame2%1").arg(pairTiles(window.Answer).first));
    if (game == 4) {
        clickImage(window, QStringLiteral("imGame4Change"));
        clock.advance(500);
    }
}

void solveBoard(T_Main& window, platform::ManualClock& clock, int game)
{
    const int tile = game == 2 ? pairTiles(window.Answer).second : static_cast<int>(window.Answer);
    // In game 2 an Answer of 4.3 clicks imGame23 here, after imGame24 in prepareSolve; in game 3
    // an Answer of 5 clicks imGame35.
    clickImage(window, QStringLiteral("imGame%1%2").arg(game).arg(tile));
    if (game == 2)
        clock.advance(500);
}

} // namespace bench
