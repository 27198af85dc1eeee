#pragma once

#include <QString>

namespace rules {

// The verdict of a play that took `seconds`, 1 (best) to 3, by the two
// inclusive limits [Game{N}] Time1 and Time2. With Time2 below Time1 the middle
// verdict never comes.
int verdict(int seconds, int limit1, int limit2);

// What the result screen says: the time, then the verdict's text from Game.ini.
QString resultText(int seconds, const QString& verdictText);

// The tasks remaining of a play (the tag of the game's panel) go down by one
// for each right answer. A count that starts at the lowest 32-bit value, from
// a Repeat of -2147483648, wraps round to the highest as two's-complement
// arithmetic does, instead of overflowing; within the range this is plain
// subtraction.
constexpr int oneTaskLess(int tasks)
{
    return static_cast<int>(static_cast<unsigned>(tasks) - 1u);
}

} // namespace rules
