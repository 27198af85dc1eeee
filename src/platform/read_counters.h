#pragma once

#include <atomic>

namespace platform {

// How often the program went to the disk for configuration and pictures.
// Tests read these to prove that hot paths such as mouse moves over a
// background stay away from files. Pictures are also loaded from worker
// threads (the catalogue editor's thumbnails and checks), so the counts are
// atomic; copying one takes a snapshot, and assigning `{}` resets it.
struct ReadCounters {
    std::atomic<long> iniReads = 0;
    std::atomic<long> pictureLoads = 0;

    ReadCounters() = default;
    ReadCounters(const ReadCounters& other)
        : iniReads(other.iniReads.load())
        , pictureLoads(other.pictureLoads.load())
    {
    }
    ReadCounters& operator=(const ReadCounters& other)
    {
        iniReads = other.iniReads.load();
        pictureLoads = other.pictureLoads.load();
        return *this;
    }
};

ReadCounters& readCounters();

} // namespace platform
