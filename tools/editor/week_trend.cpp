/*
 * Weighs the later weeks of a list, oldest first, against the earlier ones and sorts the change
 * into better, steady or worse.
 */
#include "week_trend.h"

namespace editor {

std::optional<WeekTrend> weekTrend(const QList<journal::WeekFigures>& weeks)
{
    const qsizetype middle = weeks.size() / 2;
    double firstRight[2] = {0, 0};
    int tasks[2] = {0, 0};
    for (qsizetype week = 0; week < weeks.size(); ++week) {
        // An odd week goes to the earlier half: 5 weeks give middle 2, so weeks 0 to 2 stand
        // against 3 and 4.
        const int half = week < weeks.size() - middle ? 0 : 1;
        tasks[half] += weeks[week].tasks;
        // Weighting by tasks lets a busy week count for more.
        firstRight[half] += weeks[week].firstTryShare * weeks[week].tasks;
    }
    if (middle == 0 || tasks[0] == 0 || tasks[1] == 0)
        return std::nullopt;
    WeekTrend trend;
    trend.earlierShare = firstRight[0] / tasks[0];
    trend.laterShare = firstRight[1] / tasks[1];
    const double points = (trend.laterShare - trend.earlierShare) * 100;
    trend.direction = points >= kSteadyPoints ? WeekTrend::Direction::Better
        : points <= -kSteadyPoints            ? WeekTrend::Direction::Worse
                                              : WeekTrend::Direction::Steady;
    return trend;
}

} // namespace editor
