/*
 * Counts bytes under one mutex: constructing a share waits for room, destroying it gives the bytes
 * back.
 */
#include "platform/pictures/working_memory_gate.h"

namespace platform::pictures {

WorkingMemoryGate::Share::Share(WorkingMemoryGate& gate, qint64 bytes) : gate_(gate), bytes_(bytes)
{
    std::unique_lock lock(gate_.mutex_);
    gate_.released_.wait(lock,
                         [&] { return gate_.heldBytes_ == 0 || gate_.heldBytes_ + bytes_ <= gate_.budgetBytes_; });
    gate_.heldBytes_ += bytes_;
}

WorkingMemoryGate::Share::~Share()
{
    {
        std::lock_guard lock(gate_.mutex_);
        gate_.heldBytes_ -= bytes_;
    }
    // Waiters need different amounts, so waking just one could pick a share that still does not
    // fit.
    gate_.released_.notify_all();
}

qint64 WorkingMemoryGate::heldBytes() const
{
    std::lock_guard lock(mutex_);
    return heldBytes_;
}

} // namespace platform::pictures
