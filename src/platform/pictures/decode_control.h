#pragma once

#include <atomic>

namespace platform::pictures {

class ScaledCopies;
class WorkingMemoryGate;

// What a program that decodes on several threads at once hands each decode,
// beyond its bytes and size. A decode given nothing runs unbounded and to
// its end, as a single tool's decode may.
struct DecodeControl {
    // Shared by the decodes under way together, so that their large working
    // buffers (a progressive JPEG's coefficients) are never all held at once.
    WorkingMemoryGate* workingMemory = nullptr;
    // Set when nobody will take the picture any more: a metafile helper
    // still drawing is stopped rather than waited for.
    const std::atomic<bool>* abandoned = nullptr;
    // Where small copies of large photos are kept between starts, so that
    // the next start decodes them instead.
    ScaledCopies* scaledCopies = nullptr;
};

} // namespace platform::pictures
