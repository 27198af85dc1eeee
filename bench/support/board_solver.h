#pragma once

#include "app/t_main.h"
#include "platform/clock.h"

namespace bench {

// Plays a board of `game` the way a child who knows the answer does, with
// real mouse clicks on the window's images.

// What comes before the solving click: the first pick of the pair in game 2,
// Change and its half second in game 4; nothing in games 1 and 3.
void prepareSolve(T_Main& window, platform::ManualClock& clock, int game);

// The click that solves the board, and in game 2 the half second after which
// the next board comes. Does not wait for the paint.
void solveBoard(T_Main& window, platform::ManualClock& clock, int game);

// Starts a play of `game` as Yes on its information screen does.
void startPlay(T_Main& window, platform::ManualClock& clock, int game);

} // namespace bench
