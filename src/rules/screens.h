#pragma once

// The six screens of the window by number, their panels and backgrounds, and
// the codes of the actions a button press leaves for tmBPress.
namespace rules {

constexpr int kScreenCount = 6;
constexpr int kMenuScreen = 0; // 1 to 4: the game of that number
constexpr int kInformationScreen = 5; // a game's description, and the result

inline const char* const kScreenPanels[kScreenCount] = {"paMenu", "paGame1", "paGame2", "paGame3", "paGame4", "paInfo"};
inline const char* const kScreenBackgrounds[kScreenCount] = {"imMenu",  "imGame1", "imGame2",
                                                             "imGame3", "imGame4", "imInfo"};

enum ActionCode {
    kInfoGame1 = 1, // 1 to 4: the information screen of that game
    kInfoGame4 = 4,
    kClose = 5,
    kBack = 6,
    kChange = 7,
    kStartPlay = 8,
    kNo = 9,
    kOk = 10,
    kPairSolved = 11, // game 2: the next board, half a second after a solved one
};

} // namespace rules
