#pragma once

#include "journal/journal_records.h"

#include <optional>

namespace journal {

// What the charts need of a task, kept with the task when it is written so
// that they read no choices: how many choices, how many wrong, whether the
// first was right, and the time to the first right one.
struct TaskFigures {
    int choices = 0;
    int wrong = 0;
    bool firstRight = false;
    std::optional<qint64> msToRight;
};

TaskFigures figuresOf(const QList<Choice>& choices);

} // namespace journal
