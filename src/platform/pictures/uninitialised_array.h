#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace platform::pictures {

// Memory blocks of a few megabytes, kept from one decode to the next. Freed
// blocks that large go back to the system at once, and taking them again
// costs a page fault every 4 KiB: for a camera photo that is more time than a
// thread's share of decoding it.
namespace recycled_memory {
void* take(std::size_t bytes, std::size_t& capacity);
void give(void* block, std::size_t capacity);
} // namespace recycled_memory

// An array of plain values left as the memory comes: every element is written
// before it is read.
template <class T>
class UninitialisedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    UninitialisedArray() = default;
    explicit UninitialisedArray(std::size_t size) : size_(size)
    {
        values_ = static_cast<T*>(recycled_memory::take(size * sizeof(T), capacity_));
    }
    UninitialisedArray(UninitialisedArray&& other) noexcept { swap(other); }
    UninitialisedArray& operator=(UninitialisedArray&& other) noexcept
    {
        swap(other);
        return *this;
    }
    UninitialisedArray(const UninitialisedArray&) = delete;
    UninitialisedArray& operator=(const UninitialisedArray&) = delete;
    ~UninitialisedArray()
    {
        if (values_ != nullptr)
            recycled_memory::give(values_, capacity_);
    }

    T* data() { return values_; }
    const T* data() const { return values_; }
    T& operator[](std::size_t i) { return values_[i]; }
    const T& operator[](std::size_t i) const { return values_[i]; }
    std::size_t size() const { return size_; }

private:
    void swap(UninitialisedArray& other) noexcept
    {
        std::swap(values_, other.values_);
        std::swap(capacity_, other.capacity_);
        std::swap(size_, other.size_);
    }

    T* values_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

} // namespace platform::pictures
