// FIXME: game 4 is not playable yet.
#include "app/t_main.h"

int T_Main::Game4LoadPix() { return 0; }
void T_Main::Game4ChangePress(platform::Image*) {}
void T_Main::Game4ChangeStep() {}
void T_Main::Game4TileClick(int) {}
