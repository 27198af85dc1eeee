#pragma once

#include <QString>

namespace rules {

// Where the rules read Game.ini: the game reads the file afresh on every call,
// a test answers from a table. A missing key or a value that is not a number
// reads as 0, a missing text as empty.
class IniSource {
public:
    virtual ~IniSource() = default;
    virtual int integer(const QString& section, const QString& key) const = 0;
    virtual QString text(const QString& section, const QString& key) const = 0;
};

// The seeded generator the boards are drawn with.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in 0..n-1; 0 when n is 0 or negative.
    virtual int below(int n) = 0;
};

// A uniform number in 1..n, as the games draw categories and items.
inline int drawFrom(RandomSource& random, int n)
{
    return 1 + random.below(n);
}

} // namespace rules
