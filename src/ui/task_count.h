#pragma once

// The tasks remaining of a play (the tag of the game's panel) go down by one
// for each right answer. A count that starts at the lowest 32-bit value, from
// a Repeat of -2147483648, wraps round to the highest as two's-complement
// arithmetic does, instead of overflowing; within the range this is plain
// subtraction.
constexpr int oneTaskLess(int tasks)
{
    return static_cast<int>(static_cast<unsigned>(tasks) - 1u);
}
