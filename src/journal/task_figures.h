#pragma once

#include "journal/journal_records.h"

#include <optional>

namespace journal {

// What the charts need of a task, kept with the task when it is written so
// that they read no choices: the tile of its answer (the first, when a pair
// shows it twice), how many choices, how many wrong, whether the first was
// right, and the time to the first right one.
struct TaskFigures {
    int answerTile = 0; // 0: no answer on the board
    int choices = 0;
    int wrong = 0;
    bool firstRight = false;
    std::optional<qint64> msToRight;
};

TaskFigures figuresOf(const QList<BoardPicture>& pictures, const QList<Choice>& choices);

} // namespace journal
