/*
 * Holds one process-wide set of counters, built on first call.
 */
#include "platform/read_counters.h"

namespace platform {

ReadCounters& readCounters()
{
    static ReadCounters counters;
    return counters;
}

} // namespace platform
