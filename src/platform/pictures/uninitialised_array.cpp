#include "platform/pictures/uninitialised_array.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform::pictures::recycled_memory {

namespace {

// Enough for the working memory of three decodes of 12-megapixel photos at
// once, as a board with two background decoders runs them, about 7 MiB each.
// (Kept here rather than given back, it also spares the allocator's own
// heaps, which grow ragged under megabyte blocks from several threads.)
constexpr std::size_t kKeptBytes = 24u << 20;
constexpr std::size_t kAlignment = 64;

struct Kept {
    std::mutex mutex;
    std::vector<std::pair<void*, std::size_t>> blocks;
    std::size_t bytes = 0;
};

Kept& kept()
{
    static Kept* instance = new Kept; // outlives every decode, even at exit
    return *instance;
}

} // namespace

void* take(std::size_t bytes, std::size_t& capacity)
{
    Kept& k = kept();
    {
        std::lock_guard lock(k.mutex);
        // The smallest kept block that is large enough.
        auto best = k.blocks.end();
        for (auto it = k.blocks.begin(); it != k.blocks.end(); ++it)
            if (it->second >= bytes && (best == k.blocks.end() || it->second < best->second))
                best = it;
        if (best != k.blocks.end()) {
            void* block = best->first;
            capacity = best->second;
            k.bytes -= capacity;
            k.blocks.erase(best);
            return block;
        }
    }
    capacity = bytes;
    return ::operator new(bytes == 0 ? 1 : bytes, std::align_val_t(kAlignment));
}

void give(void* block, std::size_t capacity)
{
    Kept& k = kept();
    {
        std::lock_guard lock(k.mutex);
        if (k.bytes + capacity <= kKeptBytes) {
            k.blocks.emplace_back(block, capacity);
            k.bytes += capacity;
            return;
        }
    }
    ::operator delete(block, std::align_val_t(kAlignment));
}

} // namespace platform::pictures::recycled_memory
