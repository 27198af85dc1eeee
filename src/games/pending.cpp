// FIXME: games 2 and 4 are not playable yet.
#include "app/t_main.h"

bool T_Main::IsNewPicture(const NumberList&, const NumberList&, int) { return true; }
double T_Main::Game2LoadPix() { return 0; }
void T_Main::Game2TileClick(int) {}
void T_Main::Game2PairStep() {}
int T_Main::Game4LoadPix() { return 0; }
void T_Main::Game4ChangePress(platform::Image*) {}
void T_Main::Game4ChangeStep() {}
void T_Main::Game4TileClick(int) {}
