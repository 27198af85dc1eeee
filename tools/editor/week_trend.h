#pragma once

#include "journal/child_overview.h"

#include <optional>

namespace editor {

// Whether a child solves a game at the first try more often of late: the
// share of the later half of the weeks against the earlier half, each half
// counted over all its tasks.
struct WeekTrend {
    enum class Direction { Better, Steady, Worse };
    Direction direction = Direction::Steady;
    double earlierShare = 0, laterShare = 0;
};

// Less than this many percentage points either way is no change: a few
// boards more or less at the first try.
inline constexpr double kSteadyPoints = 10;

// None when either half has no task: there is nothing to compare.
std::optional<WeekTrend> weekTrend(const QList<journal::WeekFigures>& weeks);

} // namespace editor
