#pragma once

#include <QString>

// [Main] Feedback: how a right or a wrong choice is answered. A folder
// without the key plays RightSound and WrongSound where it names them, as it
// always did, and shows nothing.
namespace feedback_settings {

struct Feedback {
    bool sounds = true; // RightSound and WrongSound, where named
    bool marks = false; // a brief mark on the chosen tile
};

// 1: sounds and marks; 0: neither; missing or anything else: sounds alone.
Feedback feedback(const QString& text);

// How long a mark stays on its tile: short enough that a child who chooses
// quickly never waits for it, and the board goes on at once.
constexpr int kMarkMs = 600;

} // namespace feedback_settings
