#include "platform/pictures/wmf_allocations.h"

#include <cstdlib>
#include <cstring>

namespace platform::pictures {

namespace {

// Each block carries its size in front so that frees and reallocs can be counted.
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);
// NOTE: libwmf reads some strings it allocated without room for their end,
// such as the face name of a font record that holds none (found by fuzzing:
// an empty name was read past its zero-byte block). Zeroed slack behind
// every block ends such strings where they began, as a C allocator's
// minimum block size happens to do.
constexpr std::size_t kZeroSlack = 16;

WmfAllocations& of(void* context)
{
    return *static_cast<WmfAllocations*>(context);
}

std::size_t blockSize(void* memory)
{
    std::size_t size = 0;
    std::memcpy(&size, static_cast<unsigned char*>(memory) - kBlockHeader, sizeof size);
    return size;
}

} // namespace

void* WmfAllocations::allocate(void* context, std::size_t size)
{
    WmfAllocations& allocations = of(context);
    if (size > kMaxBytes - allocations.used_)
        return nullptr;
    auto* block = static_cast<unsigned char*>(std::calloc(1, kBlockHeader + size + kZeroSlack));
    if (block == nullptr)
        return nullptr;
    std::memcpy(block, &size, sizeof size);
    allocations.used_ += size;
    char* memory = reinterpret_cast<char*>(block + kBlockHeader);
    allocations.blocks_[memory] = size + kZeroSlack;
    return memory;
}

void WmfAllocations::release(void* context, void* memory)
{
    if (memory == nullptr)
        return;
    WmfAllocations& allocations = of(context);
    allocations.used_ -= blockSize(memory);
    allocations.blocks_.erase(static_cast<const char*>(memory));
    std::free(static_cast<unsigned char*>(memory) - kBlockHeader);
}

void* WmfAllocations::reallocate(void* context, void* memory, std::size_t size)
{
    if (memory == nullptr)
        return allocate(context, size);
    WmfAllocations& allocations = of(context);
    const std::size_t old = blockSize(memory);
    if (size > old && size - old > kMaxBytes - allocations.used_)
        return nullptr;
    auto* block = static_cast<unsigned char*>(
        std::realloc(static_cast<unsigned char*>(memory) - kBlockHeader, kBlockHeader + size + kZeroSlack));
    if (block == nullptr)
        return nullptr;
    std::memcpy(block, &size, sizeof size);
    std::memset(block + kBlockHeader + size, 0, kZeroSlack);
    allocations.used_ = allocations.used_ - old + size;
    allocations.blocks_.erase(static_cast<const char*>(memory));
    char* moved = reinterpret_cast<char*>(block + kBlockHeader);
    allocations.blocks_[moved] = size + kZeroSlack;
    return moved;
}

std::optional<QByteArray> WmfAllocations::boundedString(const char* text) const
{
    if (text == nullptr)
        return std::nullopt;
    // The last block starting at or before the text.
    auto block = blocks_.upper_bound(text);
    if (block == blocks_.begin())
        return std::nullopt;
    --block;
    const std::size_t offset = std::size_t(text - block->first);
    if (offset >= block->second)
        return std::nullopt;
    return QByteArray(text, qsizetype(strnlen(text, block->second - offset)));
}

} // namespace platform::pictures
