// The gate that keeps large decodes from holding all their buffers at once.
#include "platform/pictures/working_memory_gate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using platform::pictures::WorkingMemoryGate;

// A share that does not fit waits for the others to end; one larger than
// the whole budget is let in when it is alone.
TEST(WorkingMemoryGate, ShareWaitsUntilItFitsAndAnOversizedOneRunsAlone)
{
    WorkingMemoryGate gate(100);
    std::atomic<bool> admitted {false};
    std::thread second;
    {
        const WorkingMemoryGate::Share first(gate, 60);
        second = std::thread([&] {
            const WorkingMemoryGate::Share share(gate, 300);
            admitted = true;
            EXPECT_EQ(gate.heldBytes(), 300);
        });
        // Nothing to wait for but the thread: it must not get in meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(admitted.load());
        const WorkingMemoryGate::Share fits(gate, 40);
        EXPECT_EQ(gate.heldBytes(), 100);
    }
    second.join();
    EXPECT_TRUE(admitted.load());
    EXPECT_EQ(gate.heldBytes(), 0);
}

} // namespace
