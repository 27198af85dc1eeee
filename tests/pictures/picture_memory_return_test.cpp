// Decoded pictures and the files they come from are large buffers made and
// freed on many threads. They must go back to the system when freed, or a
// long play keeps the freed ones of every worker and grows board by board.
#include "platform/pictures/picture_memory.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <thread>

namespace {

// Bytes of blocks held outside the heaps, mapped on their own.
size_t mappedBytes()
{
    return mallinfo2().hblkhd;
}

TEST(PictureMemory, PictureSizedBuffersAreMappedOnTheirOwnEvenAfterOneWasFreed)
{
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own allocator serves these";
#endif
    platform::pictures::returnFreedPicturesToTheSystem();
    // A worker decoding one picture after another: freeing the first would
    // by default teach the allocator to keep the next in the worker's heap.
    std::thread([] {
        constexpr size_t kPicture = 500 * 375 * 4;
        // Volatile, so that the compiler keeps the allocations.
        char* volatile first = static_cast<char*>(malloc(kPicture));
        first[0] = 1;
        free(first);
        const size_t before = mappedBytes();
        char* volatile second = static_cast<char*>(malloc(kPicture));
        second[0] = 1;
        EXPECT_GE(mappedBytes(), before + kPicture);
        free(second);
    }).join();
}

} // namespace
