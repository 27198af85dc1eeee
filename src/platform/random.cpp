/*
 * Maps the engine's 64-bit output to a uniform integer below n.
 */
#include "platform/random.h"

namespace platform {

int Random::below(int n)
{
    if (n <= 0)
        return 0;
    return static_cast<int>(std::uniform_int_distribution<std::int64_t>(0, n - 1)(engine_));
}

} // namespace platform
