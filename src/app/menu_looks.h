#pragma once

// The menu's picture buttons and the Game.ini keys of the looks they show
// when the menu is prepared, in the order it loads them.
struct MenuLook {
    const char* image;
    const char* key;
};

inline constexpr MenuLook kMenuLooks[] = {
    {"imGame1Sel", "Game1Button"},    {"imGame2Sel", "Game2Button"}, {"imGame3Sel", "Game3Button"},
    {"imGame4Sel", "Game4Button"},    {"imClose1", "CloseButton"},   {"imClose2", "CloseButtonOver"},
    {"imClose3", "CloseButtonPress"},
};
