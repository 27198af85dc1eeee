#include "platform/pictures/picture_memory.h"

#include <malloc.h>

namespace platform::pictures {

void returnFreedPicturesToTheSystem()
{
    // NOTE: by default the allocator raises its threshold for mapping a block
    // on its own to the size of each such block freed. After the first
    // decoded picture is freed, every later one is then carved out of the
    // heap of the thread that made it; with a worker per core, each heap
    // keeps the holes of its freed pictures, and memory grows over a long
    // play. A fixed threshold (the allocator's own starting value) keeps
    // large buffers apart from the small objects of the heaps.
    constexpr int kMappedFromBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
}

} // namespace platform::pictures
