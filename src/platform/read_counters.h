#pragma once

namespace platform {

// How often the program went to the disk for configuration and pictures.
// Tests read these to prove that hot paths such as mouse moves over a
// background stay away from files.
struct ReadCounters {
    long iniReads = 0;
    long pictureLoads = 0;
};

ReadCounters& readCounters();

} // namespace platform
