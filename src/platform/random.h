#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The program's one pseudo-random generator, seeded once when the window is
// first shown.
class Random {
public:
    void seed(std::uint64_t value) { engine_.seed(value); }
    // A uniform integer in 0..n-1; 0 when n is 0 or negative.
    int below(int n);

private:
    std::mt19937_64 engine_ {0};
};

} // namespace platform
