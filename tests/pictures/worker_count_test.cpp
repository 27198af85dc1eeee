// How many workers decode pictures: the cores this program may run on, less
// the one left to the user interface, and never none. The cores allowed are
// those of the affinity mask (a program started under taskset, in a
// container, or on a shared machine), not every core of the machine.
#include "platform/pictures/executor.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <thread>

namespace {

using platform::pictures::Executor;

// The worker count seen by a thread allowed only the first `cores` cores of
// those this test may use; a thread's mask is what a process started under
// it would have.
int workersOnTheFirstCores(int cores)
{
    int workers = -1;
    std::thread([&] {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
        cpu_set_t mask;
        CPU_ZERO(&mask);
        int taken = 0;
        for (int cpu = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
            if (CPU_ISSET(cpu, &allowed)) {
                CPU_SET(cpu, &mask);
                ++taken;
            }
        }
        ASSERT_EQ(sched_setaffinity(0, sizeof mask, &mask), 0);
        workers = Executor::defaultWorkerCount();
    }).join();
    return workers;
}

int allowedCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    return CPU_COUNT(&allowed);
}

TEST(WorkerCount, FollowsTheCoresTheProgramMayUse)
{
    const int cores = allowedCores();
    struct Case {
        int allowed;
        int workers;
    };
    for (const Case& c : {Case {1, 1}, Case {2, 1}, Case {3, 2}, Case {cores, std::max(1, cores - 1)}}) {
        if (c.allowed > cores)
            continue; // this machine lets the test use fewer cores
        SCOPED_TRACE(testing::Message() << c.allowed << " cores allowed");
        EXPECT_EQ(workersOnTheFirstCores(c.allowed), c.workers);
    }
}

} // namespace
