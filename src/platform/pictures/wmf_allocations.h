#pragma once

#include <QByteArray>
#include <cstddef>
#include <map>
#include <optional>

namespace platform::pictures {

// The memory libwmf allocates for one metafile, through our hooks: bounded,
// so that one file cannot take more however its records lie, and known, so
// that the strings libwmf hands our drawing layer are read within the block
// that holds them.
class WmfAllocations {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024 * 1024;

    WmfAllocations() = default;
    WmfAllocations(const WmfAllocations&) = delete;
    WmfAllocations& operator=(const WmfAllocations&) = delete;

    // wmfAPI_Options' malloc, realloc and free, with this as the context.
    static void* allocate(void* context, std::size_t size);
    static void* reallocate(void* context, void* memory, std::size_t size);
    static void release(void* context, void* memory);

    // The zero-ended string at `text`, read no further than the end of the
    // libwmf block it lies in; nullopt when it lies in none (libwmf also
    // hands over strings of its own stack, such as one character of a
    // spaced-out text). NOTE: libwmf hands over pointers it never checked,
    // such as the face name of a font slot that holds another kind of
    // object (found by fuzzing the helper): such a name is never read.
    std::optional<QByteArray> boundedString(const char* text) const;

private:
    std::size_t used_ = 0;
    std::map<const char*, std::size_t> blocks_; // start and size of every live block
};

} // namespace platform::pictures
