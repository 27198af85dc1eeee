/*
 * Checks the verdict on and around both limits, the line that joins the seconds with a verdict
 * text, and the task count at the lowest int.
 */
#include "rules/verdict.h"

#include <gtest/gtest.h>
#include <limits>

// The two limits are inclusive; with the second below the first the middle
// verdict never comes.
TEST(Verdict, FollowsTheTwoInclusiveLimits)
{
    // Seconds above limit2 give 3 even while still within limit1: limits 20 and 10 at 15 seconds.
    const struct {
        int limit1, limit2, seconds, verdict;
    } cases[] = {
        {10, 20, 0, 1}, {10, 20, 10, 1}, {10, 20, 11, 2}, {10, 20, 20, 2}, {10, 20, 21, 3},
        {0, 0, 0, 1},   {0, 0, 1, 3},    {20, 10, 5, 1},  {20, 10, 15, 3}, {-5, 10, 0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::verdict(c.seconds, c.limit1, c.limit2), c.verdict)
            << c.limit1 << " " << c.limit2 << " " << c.seconds;
    EXPECT_EQ(rules::resultText(42, QStringLiteral("Отлично!")), QStringLiteral("Время: 42 сек. Отлично!"));
    EXPECT_EQ(rules::resultText(7, QString()), QStringLiteral("Время: 7 сек. "));
}

TEST(Verdict, ATaskLessWrapsAtTheLowestCount)
{
    // Plain int subtraction would overflow here, which is undefined in C++; the test demands a
    // wrap to 2147483647.
    constexpr int lowest = std::numeric_limits<int>::min();
    EXPECT_EQ(rules::oneTaskLess(5), 4);
    EXPECT_EQ(rules::oneTaskLess(0), -1);
    EXPECT_EQ(rules::oneTaskLess(lowest), std::numeric_limits<int>::max());
}
